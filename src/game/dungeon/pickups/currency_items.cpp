/*
 * Sets what gold and hammer piles are worth and pays pick-ups into the player's record. Piles roll
 * their amount once in OnStart, from the level's monster strength and the run's bonus, and that
 * same amount appears on the tag and is banked on touch. Keys skip the roll and are worth one
 * each. All three pay through Bank, which adds, reloads the balance and then refreshes the
 * display, in that order.
 */
#include "game/dungeon/pickups/currency_items.h"

#include "engine/base/random.h"
#include "engine/locale/locale.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/characters/hero.h"
#include "game/core/game_properties.h"
#include "game/core/startup/game_mananger.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/pickups/rune_name_object.h"
#include "game/rewards/currency_panel.h"
#include "game/ui/level_select/act_data.h"

using namespace engine;
namespace Currency = DBModifier::CurrencyModifier;

namespace ProjectVQ {
namespace {

// Each of these many percent of monster strength adds one percent to a pile.
constexpr int kStrengthPerGoldPercent = 5;
constexpr int kStrengthPerHammerPercent = 10;

int RollAmount(int enhancePercentage, int strengthPerPercent, int least, int most, int bonus)
{
    // Integer division drops the remainder, so strength grows the pile in whole percents. With 5
    // per percent, 150 gives 50 / 5 + 100 = 110, and 154 gives the same. Limits of 10 and 20 then
    // become 11 and 22; a roll of 12.3 with a bonus of 2 makes 24.6, rounded up to 25.
    const int percent = (enhancePercentage - 100) / strengthPerPercent + 100;
    const auto scaled = [percent](int amount) { return static_cast<float>(percent * amount) * 0.01F; };
    return CeilToInt(Random().Float(scaled(least), scaled(most)) * static_cast<float>(bonus));
}

int EnhancePercentage()
{
    const Ref<DungeonManager> run = DungeonManager::instance;
    // Outside a run, or without level data, 100 leaves the limits of the roll unscaled.
    return run && run->levelSelectData ? run->levelSelectData->FinalMonsterEnhancePercentage : 100;
}

int Bonus(int ActData::* multiplier)
{
    const Ref<DungeonManager> run = DungeonManager::instance;
    // Likewise, 1 leaves the roll as it is when there is no act data.
    return run && run->actData ? (*run->actData).*multiplier : 1;
}

/// Shows the new balance once `add` has gone through.
Task<> Bank(Task<bool> add, Task<> (Data::DBData::*reload)(Data::DBData::Callback))
{
    // `reload` names the balance that belongs to `add`. It has to wait for the add, or it could
    // fetch the old balance.
    co_await add;
    co_await (Record().*reload)({});
    GameMananger::Instance().UpdateTextWithPlayer();
}

std::string NameWithAmount(std::string_view term, int amount)
{
    return Locale::Translate(term) + std::to_string(amount);
}

} // namespace

ENGINE_REGISTER(SceneItem_Gold);
ENGINE_REGISTER(SceneItem_Hammer);
ENGINE_REGISTER(SceneItem_Key);

int RollGoldAmount(int enhancePercentage, int bonus)
{
    return RollAmount(enhancePercentage, kStrengthPerGoldPercent, GameProperties::dropGoldMin,
                      GameProperties::dropGoldMax, bonus);
}

int RollHammerAmount(int enhancePercentage, int bonus)
{
    return RollAmount(enhancePercentage, kStrengthPerHammerPercent, GameProperties::dropHammerMin,
                      GameProperties::dropHammerMax, bonus);
}

void SceneItem_Gold::Describe(Type<SceneItem_Gold>& type)
{
    type.Extends<TaggedSceneItem>();
    type.Field("delayCollectTime", &SceneItem_Gold::delayCollectTime);
    type.Field("sphereCollider", &SceneItem_Gold::sphereCollider);
    type.Field("dropGoldPFX", &SceneItem_Gold::dropGoldPFX);
}

void SceneItem_Gold::OnStart()
{
    // Rolled before anything else, as the coins thrown in the next line and the later tag both
    // depend on it.
    amount = RollGoldAmount(EnhancePercentage(), Bonus(&ActData::goldBonus));
    dropGoldPFX->Emit(amount);
    CallAfter(delayCollectTime, [this] { BecomeCollectable(); });
}

void SceneItem_Gold::BecomeCollectable()
{
    ShowTag(NameWithAmount("DropItem_Gold", amount),
            dropByGoldFind ? UI::ImageNameType::GoldFind : UI::ImageNameType::None);
    // Comes after the delay, so that the coins can be seen to fall before the pile is taken.
    sphereCollider->SetEnabled(true);
}

void SceneItem_Gold::OnTriggered()
{
    // The first touch gets false and goes on; any later one gets true and leaves. A pile touched
    // twice before its node is gone is therefore paid out once.
    if (std::exchange(isCollected, true)) {
        return;
    }
    GetNode().Destroy();
    Bank(Currency::AddGold(amount), &Data::DBData::ReloadGold);
    Hero::Instance->ShowGetGold(amount);
}

void SceneItem_Hammer::OnStart()
{
    amount = RollHammerAmount(EnhancePercentage(), Bonus(&ActData::shardBonus));
    ShowTag(NameWithAmount("DropItem_Shard", amount));
}

void SceneItem_Hammer::OnTriggered()
{
    GetNode().Destroy();
    Bank(Currency::AddHammer(amount), &Data::DBData::ReloadHammer);
}

void SceneItem_Key::OnStart()
{
    ShowTag(Locale::Translate("DropItem_Key"));
}

void SceneItem_Key::OnTriggered()
{
    GetNode().Destroy();
    Bank(Currency::AddKey(1), &Data::DBData::ReloadKey);
    GetView<UI::CurrencyPanel>()->UpdateTextWithPlayer();
}

} // namespace ProjectVQ
