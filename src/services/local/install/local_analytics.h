#pragma once

#include "services/analytics.h"

#include <filesystem>
#include <string>

namespace services {

/// Appends each event to a file as a line of JSON: {"time": milliseconds, "service": name, "event": text}.
class LocalAnalytics : public AnalyticsService {
public:
    LocalAnalytics(std::string name, std::filesystem::path file) : m_name(std::move(name)), m_file(std::move(file)) {}

    void Enable() override { m_enabled = true; }
    void Send(std::string_view event) override;

private:
    std::string m_name;
    std::filesystem::path m_file;
    bool m_enabled = false;
};

} // namespace services
