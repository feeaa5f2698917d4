#pragma once

#include "engine/base/object.h"

#include <string>

namespace engine {

/// Data that is loaded once and shared: one path is one object. Fields hold it as `std::shared_ptr`.
class Asset : public Configurable {
public:
    /// The file's name without folder and extension; empty for an asset written in place.
    std::string AssetName() const { return m_assetPath.substr(m_assetPath.rfind('/') + 1); }
    const std::string& AssetPath() const { return m_assetPath; }

private:
    friend class Content;

    std::string m_assetPath;
};

} // namespace engine
