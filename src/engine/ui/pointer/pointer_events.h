#pragma once

#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/widget.h"

namespace engine {

/// Lets content bind actions to what the pointer does on a node, whether or not a button there is interactable.
class PointerEvents final : public Widget, public PointerHandler {
public:
    static void Describe(Type<PointerEvents>& type);

private:
    void OnPointerDown(const Pointer& /*pointer*/) override { m_onDown.Invoke(); }
    void OnPointerUp(const Pointer& /*pointer*/) override { m_onUp.Invoke(); }
    void OnPointerClick(const Pointer& /*pointer*/) override { m_onClick.Invoke(); }
    void OnPointerEnter(const Pointer& /*pointer*/) override { m_onEnter.Invoke(); }
    void OnPointerExit(const Pointer& /*pointer*/) override { m_onExit.Invoke(); }

    ActionList m_onDown;
    ActionList m_onUp;
    ActionList m_onClick;
    ActionList m_onEnter;
    ActionList m_onExit;
};

} // namespace engine
