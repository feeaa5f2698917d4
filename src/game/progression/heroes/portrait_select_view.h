#pragma once

#include "game/core/framework/scene_roots.h"

namespace engine {
class Image;
}

/// Sets the player's avatar, wherever it shows and in the record.
class PortraitSelectView : public Pellorin::GameCore::UI::UIRoot {
public:
    static void Describe(engine::Type<PortraitSelectView>& type);

    void Initial() override {}

    /// Also closes the chooser.
    void ChangePortrait(int index);
    static engine::Task<> UpdateData(int index);

private:
    std::vector<engine::Ref<engine::Image>> portraitImage; ///< Every picture of the player's avatar.
};
