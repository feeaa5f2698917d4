#pragma once

namespace services {

/// The social network's kit, which the game only starts.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual void Initialize() = 0;
    /// True from a later frame than `Initialize` on.
    virtual bool IsInitialized() const = 0;
};

SocialService& Social();

} // namespace services
