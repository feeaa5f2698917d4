#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace SARVIKMonetization {

/// What the ad service shows in place of a video: a card that counts as watched once its countdown has run out.
class AdCard : public engine::Component {
public:
    static void Describe(engine::Type<AdCard>& type);

    void Close() { m_root->SetActive(false); }

private:
    void OnWake() override;

    /// Ends when the player closes the card, and answers whether they waited.
    engine::Task<bool> Present();
    void ShowTimeLeft(float seconds);

    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Text> m_countdown;
    engine::Ref<engine::Image> m_progress;
    engine::Ref<engine::Node> m_earned; ///< Shown once the time is up.
    float m_duration = 5;               ///< Real seconds.
};

} // namespace SARVIKMonetization
