/*
 * Offers equipping as parameterless actions on a scene component, over static functions that need
 * no component and act on the hero directly.
 */
#pragma once

#include "engine/scene/component.h"

/// For trying items out in a scene: puts fixed templates on the hero, without their stats.
class EquipHero : public engine::Component {
public:
    static void Describe(engine::Type<EquipHero>& type);

    static void EquipWeapon(engine::Ref<engine::Node> g);
    static void UnEquipMainHand();
    static void UnEquipOffHand();
    static void UnEquipBoot();
    static void UnEquipAll();

    void EquipFireWalker();
    // Each action has a fixed index, so the list needs five entries, 0 to 4, for all of them to
    // work; at throws std::out_of_range on a shorter one.
    void EquipBlizzardStaff() { EquipWeapon(weapons.at(0)); }
    void FrozenOrbStaff() { EquipWeapon(weapons.at(1)); }
    void EquipFrostNovaShield() { EquipWeapon(weapons.at(2)); }
    void EquipBlessedHammer() { EquipWeapon(weapons.at(3)); }
    void EquipFireballSword() { EquipWeapon(weapons.at(4)); }

private:
    void OnStart() override;

    engine::Ref<engine::Node> startingWeapon;
    std::vector<engine::Ref<engine::Node>> weapons;
    std::vector<engine::Ref<engine::Node>> boots;
};
