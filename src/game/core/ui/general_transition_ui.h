#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace ProjectVQ::UI {

/// The full-screen fade between places.
class GeneralTransitionUI : public engine::Component {
public:
    static inline engine::Ref<GeneralTransitionUI> Instance;

    static void Describe(engine::Type<GeneralTransitionUI>& type);

    /// To black.
    void FadeIn();
    /// From black.
    void FadeOut();

private:
    void OnWake() override { Instance = this; }

    engine::Ref<engine::Animator> m_animator;
};

} // namespace ProjectVQ::UI
