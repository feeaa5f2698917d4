/*
 * Plays the FadeIn or FadeOut animation by name on the registered animator; neither method gives
 * its caller a sign of when the fade ends.
 */
#include "game/core/ui/general_transition_ui.h"

#include "engine/animation/animator.h"

namespace ProjectVQ::UI {

ENGINE_REGISTER(GeneralTransitionUI);

void GeneralTransitionUI::Describe(engine::Type<GeneralTransitionUI>& type)
{
    type.Field("animator", &GeneralTransitionUI::m_animator);
}

void GeneralTransitionUI::FadeIn()
{
    m_animator->Play("FadeIn", 0, 0.0F);
}

void GeneralTransitionUI::FadeOut()
{
    m_animator->Play("FadeOut", 0, 0.0F);
}

} // namespace ProjectVQ::UI
