#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace ProjectVQ::Data {
struct AbilityData;
}

/// A trait up close: its icon, name and what it does, with the button that picks it for a slot.
class TraitCardInfoPanel : public engine::Component {
public:
    static void Describe(engine::Type<TraitCardInfoPanel>& type);

    /// Without an ability the panel reads "None" and offers nothing.
    void SetUp(const ProjectVQ::Data::AbilityData* ability);

    void Button_Use();
    void Button_Close();

    engine::Event<> OnUseClicked;

private:
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::Text> m_descriptionText;
    engine::Ref<engine::Button> m_levelUpButton;
    engine::Ref<engine::Text> m_costText;
};
