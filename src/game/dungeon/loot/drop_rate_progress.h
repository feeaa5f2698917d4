#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}
namespace ProjectVQ::Data {
struct RuneData;
}

/// Spawns potions and runes, and can count up to a potion.
class DropRateProgress : public engine::Component {
public:
    static inline engine::Ref<DropRateProgress> instance;

    static void Describe(engine::Type<DropRateProgress>& type);

    void DropPotion(const engine::Vec3& pos);
    /// Without `runeData`, a new random rune.
    void DropRune(const engine::Vec3& pos, bool dropByRuneFind,
                  std::shared_ptr<ProjectVQ::Data::RuneData> runeData = nullptr);
    /// A potion drops each time the progress reaches 1.
    void AddDropPotionProgress(float amn, const engine::Vec3& pos);

    float currentDropPotionProgress = 0;

private:
    void OnWake() override { instance = this; }

    engine::Ref<engine::Image> potionFindProgressBar;
};
