#pragma once

#include "engine/base/time.h"
#include "services/social.h"

#include <optional>

namespace services {

/// There is no network to reach, so it is ready in the frame after it was started.
class LocalSocial : public SocialService {
public:
    void Initialize() override { m_startFrame = m_startFrame.value_or(engine::Time::Frame()); }
    bool IsInitialized() const override { return m_startFrame && *m_startFrame < engine::Time::Frame(); }

private:
    std::optional<std::int64_t> m_startFrame;
};

} // namespace services
