/*
 * Puts copies of item templates on the single Hero instance. The named actions pick a template by
 * its fixed place in a list and pass it to EquipWeapon, which clears the slots that the item
 * conflicts with, sets the stance and skill button, mounts the copy and lets it finish through
 * EquipToHero. The unequip functions destroy what hangs on the hero's mount nodes and also work on
 * their own.
 */
#include "game/combat/items/equip_hero.h"

#include "game/combat/characters/hero.h"
#include "game/combat/controls/skill_button.h"
#include "game/combat/items/weapon.h"

using namespace engine;
using ProjectVQ::Hero;

namespace {

void ShowButton(const Ref<SkillButton>& button, bool shown)
{
    if (button) {
        button->SetViewState(shown);
    }
}

} // namespace

ENGINE_REGISTER(EquipHero);

void EquipHero::Describe(Type<EquipHero>& type)
{
    type.Field("startingWeapon", &EquipHero::startingWeapon);
    type.Field("weapons", &EquipHero::weapons);
    type.Field("boots", &EquipHero::boots);
    type.Action("EquipFireWalker", &EquipHero::EquipFireWalker);
    type.Action("EquipBlizzardStaff", &EquipHero::EquipBlizzardStaff);
    type.Action("FrozenOrbStaff", &EquipHero::FrozenOrbStaff);
    type.Action("EquipFrostNovaShield", &EquipHero::EquipFrostNovaShield);
    type.Action("EquipBlessedHammer", &EquipHero::EquipBlessedHammer);
    type.Action("EquipFireballSword", &EquipHero::EquipFireballSword);
}

void EquipHero::OnStart()
{
    // Removes what the scene already hung on the hero's hands and feet, so that the starting
    // weapon is not added to it.
    UnEquipAll();
    EquipWeapon(startingWeapon);
}

void EquipHero::EquipFireWalker()
{
    Log::Info("walker");
    EquipWeapon(boots.at(0));
}

void EquipHero::EquipWeapon(Ref<Node> g)
{
    using enum Weapon::EquipSlot;
    // A hero must already exist here, whereas the unequip functions simply do nothing without one.
    Hero& hero = *Hero::Instance;
    auto& item = g->Copy().Get<Weapon>();
    // Set before mounting, because MountPoint and EquipToHero both reach the hero's nodes through
    // it.
    item.hero = hero;

    if (item.equipSlot == mainHand) {
        UnEquipMainHand();
        hero.SetToOneHanderAnim(true);
        ShowButton(hero.mainHandSkillButtonView, true);
    } else if (item.IsTwoHanded()) {
        UnEquipMainHand();
        UnEquipOffHand();
        hero.SetToTwoHanderAnim(true);
        ShowButton(hero.mainHandSkillButtonView, true);
    } else if (item.IsForOffHand()) {
        // This also switches the off-hand pose off, so it has to come before the pose is switched
        // on for the new item.
        UnEquipOffHand();
        hero.SetToOffHandAnim(true);
        // An orb or shield cannot be combined with a two-handed weapon, which is taken away; a
        // one-handed weapon stays.
        if (hero.mainHand && hero.mainHand->IsTwoHanded()) {
            UnEquipMainHand();
        }
        ShowButton(hero.offHandSkillButtonView, true);
    } else if (item.equipSlot == boot) {
        UnEquipBoot();
    }
    // Armor, helmets and talismans are given no parent even though MountPoint knows a node for
    // them. A pet ends up the same way, since MountPoint returns nothing for its slot.
    const bool isParented = item.equipSlot != armor && item.equipSlot != helmet && item.equipSlot != talisman;
    MountOn(isParented ? item.MountPoint() : nullptr, item.GetNode());
    item.EquipToHero();
}

void EquipHero::UnEquipMainHand()
{
    if (const auto hero = Hero::Instance) {
        // The kind of weapon held is not looked up; every node that could carry one is emptied.
        for (const Ref<Node>& point : hero->characterViewHandler->MainHandPoints()) {
            point->DestroyChildren();
        }
        ShowButton(hero->mainHandSkillButtonView, false);
    }
}

void EquipHero::UnEquipOffHand()
{
    if (const auto hero = Hero::Instance) {
        hero->characterViewHandler->orb->DestroyChildren();
        hero->characterViewHandler->shield->DestroyChildren();
        ShowButton(hero->offHandSkillButtonView, false);
        hero->SetToOffHandAnim(false);
    }
}

void EquipHero::UnEquipBoot()
{
    if (const auto hero = Hero::Instance) {
        hero->characterViewHandler->boot->DestroyChildren();
    }
}

void EquipHero::UnEquipAll()
{
    UnEquipMainHand();
    UnEquipOffHand();
    UnEquipBoot();
}
