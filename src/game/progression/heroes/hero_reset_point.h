#pragma once

#include "engine/scene/component.h"

#include <span>

namespace ProjectVQ {
class Hero;
}

/// A hero that can be switched to.
struct HeroResetData {
    static void Describe(engine::Type<HeroResetData>& type);

    int HeroID() const;

    engine::Ref<ProjectVQ::Hero> instanceHero; ///< Its template.
    engine::Ref<engine::Node> townPrefab;      ///< Its statue, which stands while another hero is played.
};

/// How a hero's statue was left.
struct ChooseHeroTownData {
    int id = 0;
    engine::Vec3 position{};
    bool isActive = false;
};

/// The place in town where the player switches heroes. With a trigger volume, walking in opens the chooser.
class HeroResetPoint : public engine::Component {
public:
    static void Describe(engine::Type<HeroResetPoint>& type);

    /// Swaps the hero and the two statues at once; the record and the new hero's stats follow.
    void ChangeHero(int currentId, int changeId);
    void ResetHeroResetDatas(std::span<const ChooseHeroTownData> layout);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    const HeroResetData& EntryOf(int heroId) const;
    static engine::Task<> SaveHeroChangeState(int heroId);

    std::vector<HeroResetData> heroResetDatas;
};
