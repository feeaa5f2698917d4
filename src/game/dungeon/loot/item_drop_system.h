#pragma once

#include "engine/scene/component.h"
#include "game/dungeon/loot/drop_weight.h"

namespace ProjectVQ::Data {
struct RuneData;
}

namespace ProjectVQ {

/// Rolls every random drop of a dungeon. It only puts pick-ups on the floor; they reach the record when collected.
class ItemDropSystem : public engine::Component {
public:
    static inline engine::Ref<ItemDropSystem> Instance;

    /// One roll, spawned within `randomRange` of `position`. For an enemy, `dropMagnificate` is its biomass: the
    /// higher, the less often nothing drops.
    void Drop(SourceType sourceType, const engine::Vec3& position, float randomRange, int dropMagnificate);

    /// Gold and runes bring the extras that the hero's stats and the run's bonus earn.
    void DropGold(const engine::Vec3& dropPoint);
    void DropRune(const engine::Vec3& dropPoint);
    void DropSpecificRune(const engine::Vec3& dropPoint, std::shared_ptr<Data::RuneData> runeData);
    void DropHealthPotion(const engine::Vec3& dropPoint);
    void DropKey(const engine::Vec3& dropPoint);
    void DropHammer(const engine::Vec3& dropPoint);

    /// Without weights, or with none above 0, it is gold.
    static DropType DropChanceCal(const std::optional<DropWeight>& dropChance);
    void CheckDropData();
    /// The share of each outcome so far, for tuning the table.
    std::string GetDropInfo() const;

    std::vector<DropType> dropTypes; ///< Every outcome so far.

private:
    void OnWake() override;

    DropType Roll(SourceType sourceType, int dropMagnificate) const;

    bool m_tablesBuilt = false;
    std::optional<DropWeight> boss;
    std::optional<DropWeight> enemy;
    std::optional<DropWeight> pot;
    std::optional<DropWeight> treasure;
    std::optional<DropWeight> returnPortal;
    std::vector<DropWeight> enemyDropWeight; ///< By magnification.
};

} // namespace ProjectVQ
