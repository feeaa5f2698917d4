#pragma once

#include "engine/reflect/asset.h"
#include "engine/scene/node.h"
#include "game/core/data/rune_data.h"

namespace ProjectVQ {

/// The templates of all pick-ups.
struct SceneItemDropCollection : engine::Asset {
    static void Describe(engine::Type<SceneItemDropCollection>& type);

    engine::Ref<engine::Node> RuneTemplate(int raritySettingID) const;

    engine::Ref<engine::Node> common;
    engine::Ref<engine::Node> magic;
    engine::Ref<engine::Node> epic;
    engine::Ref<engine::Node> legendary;
    engine::Ref<engine::Node> goldDrop;
    engine::Ref<engine::Node> potionDrop;
    engine::Ref<engine::Node> keyDrop;
    engine::Ref<engine::Node> hammerDrop;
    engine::Ref<engine::Node> addTimeDrop;
    engine::Ref<engine::Node> soul;
};

/// Puts pick-ups on the current floor, with which they vanish.
namespace SceneItemDroper {

/// A free place in the rune bag.
struct BagPlace {
    std::shared_ptr<Data::RuneData> rune;
    Data::CoordinateData coordinate;
    int pageIndex = 0;
};

/// A rune that the hero could not walk straight to is dropped near the hero instead, without its mark.
void Drop(const std::shared_ptr<Data::RuneData>& runeData, const engine::Vec3& position, bool dropByRuneFind);
void DropGold(const engine::Vec3& position, bool dropByGoldFind);
void DropPotion(const engine::Vec3& position);
void DropKey(const engine::Vec3& position);
void DropHammer(const engine::Vec3& position);
void DropAddTimeObject(const engine::Vec3& position);
/// The orb leaps from `enemyPoint` to `position`.
void DropSoul(const engine::Vec3& enemyPoint, const engine::Vec3& position);

/// Null, with an error in the log, when the content lacks it.
std::shared_ptr<SceneItemDropCollection> GetCollection();

/// Null, with an error in the log, for anything but a rune pick-up.
std::shared_ptr<Data::RuneData> GetRuneDataByObject(engine::Ref<engine::Node> obj);
/// The first place in the player's bag for the rune of a pick-up.
std::optional<BagPlace> TrySetRuneIn(engine::Ref<engine::Node> obj);

} // namespace SceneItemDroper
} // namespace ProjectVQ
