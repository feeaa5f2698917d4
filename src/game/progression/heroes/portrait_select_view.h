#pragma once

#include "engine/scene/component.h"
#include "game/core/framework/scene_roots.h"

namespace engine {
class Image;
}

/// One avatar of the chooser, shown on its button.
class PortraitSelectButton : public engine::Component {
public:
    static void Describe(engine::Type<PortraitSelectButton>& type);

    engine::Ref<engine::Image> portrait;
};

/// Sets the player's avatar, wherever it shows and in the record.
class PortraitSelectView : public Pellorin::GameCore::UI::UIRoot {
public:
    static void Describe(engine::Type<PortraitSelectView>& type);

    void Initial() override {}

    /// Also closes the chooser.
    void ChangePortrait(int index);
    static engine::Task<> UpdateData(int index);

private:
    void OnWake() override;

    std::vector<engine::Ref<engine::Image>> portraitImage;                ///< Every picture of the player's avatar.
    std::vector<engine::Ref<PortraitSelectButton>> portraitSelectButtons; ///< In the order of the avatars.
};
