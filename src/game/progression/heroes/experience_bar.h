#pragma once

#include "game/core/framework/scene_roots.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// How far the hero is from its next level.
class ExperienceBar : public Pellorin::GameCore::UI::UIRoot {
public:
    static void Describe(engine::Type<ExperienceBar>& type);

    void Initial() override {}

    void Set(int cur, int require);
    /// For a hero at the highest level.
    void SetMax();
    /// A hero at that level with that much experience toward the next, or at the highest level.
    void Show(int level, int exp);

private:
    engine::Ref<engine::Image> m_expBarImage;
    engine::Ref<engine::Text> m_expText;
};
