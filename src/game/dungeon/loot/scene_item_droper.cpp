/*
 * Copies pick-up templates out of the loaded collection into the drop container of the current
 * dungeon, and remembers which rune each rune pick-up stands for. Plain pick-ups go through Place,
 * which spawns nothing when the collection is missing. Drop first looks for ground the hero can
 * walk straight to, then enters the copy in m_cloneToRune; GetRuneDataByObject reads that map, and
 * TrySetRuneIn uses the answer to look for room in the bag. The dungeon manager must exist before
 * anything is dropped, and the hero before a rune is.
 */
#include "game/dungeon/loot/scene_item_droper.h"

#include "engine/assets/content.h"
#include "engine/navigation/navigation.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/characters/hero.h"
#include "game/core/resources/pooling_manager.h"
#include "game/core/startup/game_mananger.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/layout/dungeon_generator.h"
#include "game/dungeon/loot/scatter.h"
#include "game/dungeon/pickups/currency_items.h"
#include "game/dungeon/pickups/scene_item.h"
#include "game/dungeon/pickups/scene_item_soul_orb.h"
#include "game/progression/runes/rune_equiper.h"

using namespace engine;

namespace ProjectVQ {
namespace {

using Collection = SceneItemDropCollection;

// In metres.
constexpr float kMeshSearchRadius = 1000;
// The most by which the walking path may differ from the straight line. With the hero 6 m away, a
// path of 6.3 m passes and one of 6.6 m, which leads round something, does not.
constexpr float kMaxDetour = 0.5F;
constexpr float kRedropReach = 4;

constexpr int kRedrops = 20;

// Keyed by the spawned copy, not by the rune, so two pick-ups of the same rune have an entry each.
Slot<std::map<Ref<Node>, std::shared_ptr<Data::RuneData>>> m_cloneToRune;

Ref<Node> DropContainer()
{
    return DungeonManager::instance->dungeonGenerator->DungoenDropItemContainer;
}

/// None without a collection.
Ref<Node> Place(Ref<Node> Collection::* kind, const Vec3& position)
{
    // `kind` picks the template by member pointer, which lets one function serve every pick-up
    // that needs no placing of its own.
    const auto collection = SceneItemDroper::GetCollection();
    return collection ? Spawn((*collection).*kind, {.parent = DropContainer(), .position = position}) : nullptr;
}

/// The ground at `position`, if the hero can walk straight there.
std::optional<Vec3> SpotInPlainReach(const Vec3& position)
{
    const Vec3 hero = Hero::Instance->Position();
    const std::optional<Vec3> spot = Navigation::Nearest(position, kMeshSearchRadius);
    // The absolute value also turns down a path much shorter than the straight line, such as one
    // that ends early.
    if (spot && std::abs(Navigation::FindPath(hero, *spot).Length() - Distance(position, hero)) < kMaxDetour) {
        return spot;
    }
    return std::nullopt;
}

Vec3 SpotNearHero()
{
    // Each try draws a fresh point and puts it to the same test as the first one. When all twenty
    // fail, the hero's own position is the answer, so a rune always gets a place.
    for (int i = 0; i < kRedrops; ++i) {
        if (const auto spot = SpotInPlainReach(PointNear(Hero::Instance->Position(), kRedropReach))) {
            return *spot;
        }
    }
    return Hero::Instance->Position();
}

} // namespace

ENGINE_REGISTER(SceneItemDropCollection);

void SceneItemDropCollection::Describe(Type<SceneItemDropCollection>& type)
{
    type.Field("common", &Collection::common);
    type.Field("magic", &Collection::magic);
    type.Field("epic", &Collection::epic);
    type.Field("legendary", &Collection::legendary);
    type.Field("goldDrop", &Collection::goldDrop);
    type.Field("potionDrop", &Collection::potionDrop);
    type.Field("keyDrop", &Collection::keyDrop);
    type.Field("hammerDrop", &Collection::hammerDrop);
    type.Field("addTimeDrop", &Collection::addTimeDrop);
    type.Field("soul", &Collection::soul);
}

Ref<Node> SceneItemDropCollection::RuneTemplate(int raritySettingID) const
{
    // Only 2, 3 and 4 have a case; 1 and any unknown rarity look common.
    switch (raritySettingID) {
    case 2:
        return magic;
    case 3:
        return epic;
    case 4:
        return legendary;
    default:
        return common;
    }
}

std::shared_ptr<Collection> SceneItemDroper::GetCollection()
{
    auto collection = Content::Load<Collection>("SceneItemDropCollection");
    if (!collection) {
        Log::Error("[SceneItemDroper][Drop] m_dropItemPrefabCollection == null");
    }
    return collection;
}

void SceneItemDroper::Drop(const std::shared_ptr<Data::RuneData>& runeData, const Vec3& position, bool dropByRuneFind)
{
    const auto collection = GetCollection();
    if (!collection) {
        return;
    }
    if (!runeData) {
        Log::Error("[SceneItemDroper][Drop] runeData == null");
        return;
    }
    const std::optional<Vec3> spot = SpotInPlainReach(position);
    Node& pickUp = collection->RuneTemplate(runeData->RaritySettingID)
                       ->Copy({.parent = DropContainer(), .position = spot ? *spot : SpotNearHero()});
    // A key turns null once its pick-up is destroyed. Clearing those here, on each rune drop,
    // keeps the map from holding the runes of pick-ups long gone.
    std::erase_if(*m_cloneToRune, [](const auto& entry) { return !entry.first; });
    m_cloneToRune->emplace(pickUp, runeData);

    // The number of abilities sets both the name and the shape, counted from opposite ends. With 5
    // block arrangements, a rune of 3 abilities passes 2 to each call, while a rune of 1 ability
    // passes 0 for the name and 4 for the block.
    const int cells = Count(runeData->AbilityInstance);
    pickUp.Get<SceneItem>().RefreshName(cells - 1, dropByRuneFind && spot);
    auto& look = pickUp.Get<ItemDrop>();
    look.SetBlock(Count(look.blockArrangements) - cells);
}

void SceneItemDroper::DropGold(const Vec3& position, bool dropByGoldFind)
{
    if (const Ref<Node> pile = Place(&Collection::goldDrop, position)) {
        // Set right after the spawn, because the pile reads it when BecomeCollectable shows its
        // tag.
        pile->Get<SceneItem_Gold>().dropByGoldFind = dropByGoldFind;
    }
}

void SceneItemDroper::DropPotion(const Vec3& position)
{
    Place(&Collection::potionDrop, position);
}

void SceneItemDroper::DropKey(const Vec3& position)
{
    Place(&Collection::keyDrop, position);
}

void SceneItemDroper::DropHammer(const Vec3& position)
{
    Place(&Collection::hammerDrop, position);
}

void SceneItemDroper::DropAddTimeObject(const Vec3& position)
{
    Place(&Collection::addTimeDrop, position);
}

void SceneItemDroper::DropSoul(const Vec3& enemyPoint, const Vec3& position)
{
    if (const auto collection = GetCollection()) {
        // Orbs come from the pool rather than from Place, so the path is set anew for each drop.
        Node& orb = PoolingManager::instance->GetPoolInstance(collection->soul, DropContainer(), false, 0, false);
        orb.Get<SceneItem_SoulOrb>().SetParabola(enemyPoint, position);
    }
}

std::shared_ptr<Data::RuneData> SceneItemDroper::GetRuneDataByObject(Ref<Node> obj)
{
    const auto entry = m_cloneToRune->find(obj);
    if (entry == m_cloneToRune->end()) {
        Log::Error("[SceneItemDroper] {} is no rune pick-up", obj ? obj->Name() : "A destroyed object");
        return nullptr;
    }
    return entry->second;
}

std::optional<SceneItemDroper::BagPlace> SceneItemDroper::TrySetRuneIn(Ref<Node> obj)
{
    const std::shared_ptr<Data::RuneData> rune = GetRuneDataByObject(obj);
    const GameMananger& game = GameMananger::Instance();
    // A null rune ends the loop before its first round. Pages are tried from 0 upward and the
    // first with room wins; this only finds the place and does not put the rune there.
    for (int page = 0; rune && page < Record().GetOwingRunePageCount(); ++page) {
        if (const auto anchor = RuneEquiper::TryGetFirstCoordinate(rune, game.Player->OwingBagSize, page,
                                                                   game.Equiper->info->AllRunes)) {
            return BagPlace{rune, *anchor, page};
        }
    }
    return std::nullopt;
}

} // namespace ProjectVQ
