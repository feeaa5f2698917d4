#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Fades everything on and below its node, or takes it out of the pointer's reach. Faded widgets still catch it.
class CanvasGroup final : public Widget {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return m_alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }

    /// Without it the controls below look disabled and do nothing, but still block the pointer.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    /// Without it the pointer passes through.
    void SetCatchesPointer(bool catches) { m_catchesPointer = catches; }

    void Affect(Look& look) const override;

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_catchesPointer = true;
};

/// Hides whatever lies outside its rectangle from the eye and from the pointer.
class Mask final : public Widget {
public:
    void Affect(Look& look) const override;
};

} // namespace engine
