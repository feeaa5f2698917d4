/*
 * Decides what falls from a killed enemy, an opened container or another source, and spawns it.
 * `Drop` makes sure the weight tables are loaded, picks a point, lets `Roll` choose an outcome
 * from the table of the source, and hands it to the matching spawn method. Those methods may add
 * extras that depend on the hero's stats or the act's bonus. Each rolled outcome is also recorded,
 * which is what `GetDropInfo` counts.
 */
#include "game/dungeon/loot/item_drop_system.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/reward_tables.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/loot/drop_rate_progress.h"
#include "game/dungeon/loot/scatter.h"
#include "game/dungeon/loot/scene_item_droper.h"
#include "game/ui/level_select/act_data.h"

using namespace engine;

namespace ProjectVQ {
namespace {

constexpr float kExtraRadius = 1; ///< Metres from a drop to the extras that come with it.
constexpr int kDoubledRunes = 2;

bool HeroHasStats()
{
    return UnitOf(Hero::Instance) != nullptr;
}

/// The stat is a percentage.
bool HeroFindsMore(std::string_view stat)
{
    // A stat of 25 passes about one time in four, and one of 0 or less never does. Needs a hero,
    // since the instance is read directly.
    return Random().Float(0, 100) < static_cast<float>(Hero::Instance->GetValueFromCombatUnit(stat));
}

bool RollBonusRune()
{
    const std::shared_ptr<ActData>& bonuses = DungeonManager::instance->actData;
    // The act data may be absent, which means no bonus. With doubled runes the extra still comes
    // only about half the time.
    return bonuses && bonuses->runeBonus == kDoubledRunes && Random().Float(0, 100) > 50;
}

/// Of several rows with one name, the last holds.
std::optional<DropWeight> WeightsNamed(std::string_view name)
{
    std::optional<DropWeight> weights;
    for (const Data::ItemDropData& row : AllRows<Data::ItemDropData>()) {
        if (row.Name == name) {
            weights = DropWeight{.gold = row.Gold,
                                 .healthPotion = row.HealthPotion,
                                 .key = row.Key,
                                 .rune = row.Rune,
                                 .hammer = row.Hammer,
                                 .none = row.None};
        }
    }
    return weights;
}

} // namespace

ENGINE_REGISTER(ItemDropSystem);

void ItemDropSystem::OnWake()
{
    Instance = this;
    // The tables and the recorded outcomes live in this component, so they last as long as its
    // node does.
    GetNode().KeepAcrossLoads();
}

void ItemDropSystem::CheckDropData()
{
    // Sets the flag and tests its old value in one step, so the tables are built on the first call
    // only. A second run would append to `enemyDropWeight` again.
    if (std::exchange(m_tablesBuilt, true)) {
        return;
    }
    boss = WeightsNamed("Boss");
    enemy = WeightsNamed("Enemy");
    pot = WeightsNamed("Pot");
    treasure = WeightsNamed("Treasure");
    returnPortal = WeightsNamed("ReturnPortal");
    // Prepares one table per magnification from 0 to 30, 31 in all, so that a kill needs no
    // rescaling. Without an enemy row the list stays empty.
    for (int magnification = 0; enemy && magnification <= DropWeight::kMaxMagnification; ++magnification) {
        enemyDropWeight.push_back(enemy->copyDropWeight(magnification));
    }
}

void ItemDropSystem::Drop(SourceType sourceType, const Vec3& position, float randomRange, int dropMagnificate)
{
    CheckDropData();
    const Vec3 point = GroundNear(position, randomRange);
    const DropType outcome = Roll(sourceType, dropMagnificate);
    switch (outcome) {
    case DropType::Gold:
        DropGold(point);
        break;
    case DropType::HealthPotion:
        DropHealthPotion(point);
        break;
    case DropType::Key:
        DropKey(point);
        break;
    case DropType::Rune:
        DropRune(point);
        break;
    case DropType::Hammer:
        DropHammer(point);
        break;
    case DropType::None:
        break;
    }
    // Records the roll and not the spawn: gold counts even if `DropGold` finds no hero stats and
    // returns early, and extras are not counted.
    dropTypes.push_back(outcome);
}

DropType ItemDropSystem::Roll(SourceType sourceType, int dropMagnificate) const
{
    switch (sourceType) {
    case SourceType::Enemy:
        // Enemies without a magnification, or without a table, drop nothing. For the other sources
        // a missing table means gold.
        if (dropMagnificate < 1 || !enemy) {
            return DropType::None;
        }
        // The value counts from 1: 1 takes entry 0 with the plain weights, 5 takes entry 4, and 31
        // or more stays at the last entry.
        return DropChanceCal(enemyDropWeight[std::min(dropMagnificate, Count(enemyDropWeight)) - 1]);
    case SourceType::Boss:
        return DropChanceCal(boss);
    case SourceType::Pot:
        return DropChanceCal(pot);
    case SourceType::treasure:
        return DropChanceCal(treasure);
    case SourceType::returnPortal:
        return DropChanceCal(returnPortal);
    }
    return DropType::Gold;
}

DropType ItemDropSystem::DropChanceCal(const std::optional<DropWeight>& dropChance)
{
    if (dropChance) {
        const int roll = Random().Int(0, dropChance->GetTotalWeight());
        // Finds the first bucket whose running sum exceeds the roll. With gold 50, potion 20 and
        // none 30, a roll of 49 is gold, 50 a potion and 70 nothing. A bucket of weight 0 adds
        // nothing to the sum and is never chosen.
        for (int level = 0; level <= static_cast<int>(DropType::None); ++level) {
            if (roll < dropChance->ClassInterval(level)) {
                return static_cast<DropType>(level);
            }
        }
    }
    // Also the answer when no bucket matches, as with weights that are all zero.
    return DropType::Gold;
}

void ItemDropSystem::DropGold(const Vec3& dropPoint)
{
    if (!HeroHasStats()) {
        return;
    }
    SceneItemDroper::DropGold(dropPoint, false);
    if (HeroFindsMore(Const::GoldFind)) {
        // The extra pile lands beside the first and carries the flag that sets it apart.
        SceneItemDroper::DropGold(GroundNear(dropPoint, kExtraRadius), true);
    }
}

void ItemDropSystem::DropRune(const Vec3& dropPoint)
{
    // Independent of the magic find roll below, so one outcome can yield up to three runes.
    if (RollBonusRune()) {
        DropRateProgress::instance->DropRune(GroundNear(dropPoint, kExtraRadius), false);
    }
    DropRateProgress::instance->DropRune(dropPoint, false);
    if (HeroFindsMore(Const::MagicFind)) {
        DropRateProgress::instance->DropRune(GroundNear(dropPoint, kExtraRadius), true);
    }
}

void ItemDropSystem::DropSpecificRune(const Vec3& dropPoint, std::shared_ptr<Data::RuneData> runeData)
{
    // Skips both bonus rolls. A null `runeData` ends in a random rune, because `DropRune` then
    // creates one.
    DropRateProgress::instance->DropRune(GroundNear(dropPoint, kExtraRadius), false, std::move(runeData));
}

void ItemDropSystem::DropHealthPotion(const Vec3& dropPoint)
{
    if (HeroHasStats()) {
        DropRateProgress::instance->DropPotion(dropPoint);
    }
}

void ItemDropSystem::DropKey(const Vec3& dropPoint)
{
    SceneItemDroper::DropKey(dropPoint);
}

void ItemDropSystem::DropHammer(const Vec3& dropPoint)
{
    SceneItemDroper::DropHammer(dropPoint);
}

std::string ItemDropSystem::GetDropInfo() const
{
    const auto percent = [this](DropType type) {
        // Converting to float before dividing keeps the fraction: 1 of 8 gives 12.5.
        return static_cast<float>(std::ranges::count(dropTypes, type)) / static_cast<float>(dropTypes.size()) * 100;
    };
    using enum DropType;
    return Format("None: {0}\nGold: {1}\nHealthPotion: {2}\nRune: {3}\nKey: {4}\nHammer: {5}\n", percent(None),
                  percent(Gold), percent(HealthPotion), percent(Rune), percent(Key), percent(Hammer));
}

} // namespace ProjectVQ
