/*
 * Passes potion and rune drops on to `SceneItemDroper`, creating a rune when the caller brings
 * none, and keeps a running progress that pays out a potion when full.
 */
#include "game/dungeon/loot/drop_rate_progress.h"

#include "engine/base/log.h"
#include "engine/ui/graphics/image.h"
#include "game/core/startup/game_mananger.h"
#include "game/dungeon/loot/scatter.h"
#include "game/dungeon/loot/scene_item_droper.h"
#include "game/progression/runes/inventory_creator.h"

using namespace engine;
using namespace ProjectVQ;

namespace {

constexpr int kRuneAttempts = 5;
constexpr float kRuneScatter = 1; ///< Metres.

} // namespace

ENGINE_REGISTER(DropRateProgress);

void DropRateProgress::Describe(Type<DropRateProgress>& type)
{
    type.Field("potionFindProgressBar", &DropRateProgress::potionFindProgressBar);
}

void DropRateProgress::DropPotion(const Vec3& pos)
{
    SceneItemDroper::DropPotion(pos);
}

void DropRateProgress::DropRune(const Vec3& pos, bool dropByRuneFind, std::shared_ptr<Data::RuneData> runeData)
{
    // A given rune skips the loop; otherwise it ends at the first rune created, after five tries
    // at most.
    for (int attempt = 0; !runeData && attempt < kRuneAttempts; ++attempt) {
        runeData = GameMananger::Instance().InventoryCreator->CreateNewRune();
    }
    SceneItemDroper::Drop(runeData, PointNear(pos, kRuneScatter), dropByRuneFind);
}

void DropRateProgress::AddDropPotionProgress(float amn, const Vec3& pos)
{
    currentDropPotionProgress += amn;
    if (currentDropPotionProgress >= 1) {
        // The surplus is dropped: 0.9 plus 0.3 yields one potion and leaves 0, not 0.2.
        currentDropPotionProgress = 0;
        DropPotion(pos);
    }
    // The bar is optional, and is set after the reset so that it shows empty once a potion has
    // dropped.
    if (potionFindProgressBar) {
        potionFindProgressBar->SetFillAmount(currentDropPotionProgress);
    }
}
