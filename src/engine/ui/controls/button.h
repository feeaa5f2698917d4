#pragma once

#include "engine/audio/audio.h"
#include "engine/base/color.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/widget.h"

namespace engine {

/// Answers a click on any graphic on or below its node. Its pressed and disabled looks apply to all of them as they are
/// drawn, so game code and tweens keep the colours and the scale to themselves.
class Button final : public Widget, public PointerHandler {
public:
    static void Describe(Type<Button>& type);

    /// Raised after the actions that content bound, which `OnClick.Clear()` leaves in place.
    Event<> OnClick;

    /// Whether content bound actions to its click.
    bool HasBoundActions() const { return !m_onClick.IsEmpty(); }
    /// Whether the player's clicks make no sound.
    bool IsSilent() const { return m_sound.path.empty(); }

    /// Does what a click does, even when the button is hidden or not interactable.
    void Click();

    /// Its own switch. One that is not interactable still blocks the pointer.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    /// Whether the player could click it: it is live and interactable, and so are the groups above.
    bool AcceptsClicks() const;

    void Affect(Look& look) const override;

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;

    void SetSunk(bool sunk);
    /// 1 under the finger, easing back to 0.
    float Depth() const;

    ActionList m_onClick;
    SoundEvent m_sound; ///< Of the player's clicks, not of those made by code.
    bool m_interactable = true;
    float m_pressedScale = 0.95F;
    Color m_pressedTint{0.86F, 0.86F, 0.86F, 1};
    Color m_disabledTint{0.55F, 0.55F, 0.58F, 1};

    std::optional<int> m_holder; ///< The pointer that pressed it.
    bool m_sunk = false;
    double m_restsAt = 0; ///< Real time.
};

} // namespace engine
