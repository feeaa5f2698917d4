// The half of the equipment screen that puts items on the hero and takes them off.

#include "engine/assets/content.h"
#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "game/combat/characters/hero.h"
#include "game/combat/controls/skill_button.h"
#include "game/combat/items/weapon.h"
#include "game/progression/equipment/equipment_view_ui.h"

using namespace engine;
using ProjectVQ::Hero;
using ProjectVQ::Data::EquipmentData;
using ProjectVQ::Data::OwingEquipmentData;

namespace {

constexpr float kPetScatter = 0.1F;

// Finds the item by looking for the node's name inside each row's PrefabName, which may be longer
// than the name. When several rows contain it, the first in table order wins; when none does, the
// result is null.
const EquipmentData* RowOfTemplate(const Node& original)
{
    const auto rows = AllRows<EquipmentData>();
    const auto row = std::ranges::find_if(
        rows, [&original](const EquipmentData& each) { return Contains(each.PrefabName, original.Name()); });
    return row == rows.end() ? nullptr : &*row;
}

/// It leaves its mount at once, or a second take-off in this frame would meet it again.
void TakeOff(Node& node)
{
    // The item's stats have to come off while it still exists; a node without a Weapon is simply
    // removed.
    if (const auto item = node.Find<Weapon>()) {
        item->DestroyRemoveTempStats();
    }
    node.SetActive(false);
    node.SetParent(nullptr);
    node.Destroy();
}

void Clear(const Ref<Node>& point)
{
    for (const Ref<Node>& child : point->Children()) {
        TakeOff(*child);
    }
}

void TakeOffGarment(Ref<Weapon>& worn)
{
    // The hero's slot is emptied before the item is torn down, so it never points at a destroyed
    // garment. An empty slot does nothing.
    if (const Ref<Weapon> item = std::exchange(worn, nullptr)) {
        item->ResetHeroBodyMaterial();
        TakeOff(item->GetNode());
    }
}

void TakeOffAll(std::vector<Ref<Weapon>>& worn)
{
    // Swapping the list out first leaves the hero with an empty one while the items are removed.
    for (const Ref<Weapon>& item : std::exchange(worn, {})) {
        if (item) {
            TakeOff(item->GetNode());
        }
    }
}

void TakeOffNamed(std::vector<Ref<Weapon>>& worn, std::string_view name)
{
    // Matching ignores case and outer spaces and accepts part of a name: " Ring " finds
    // "FireRing". Each match is taken off, not just the first.
    const std::string wanted = ToLowerAscii(Trim(name));
    // Loops over a copy, because erasing from the list being walked would invalidate the loop's
    // iterators.
    for (const Ref<Weapon>& item : std::vector(worn)) {
        if (item && Contains(ToLowerAscii(item->GetNode().Name()), wanted)) {
            // Called before the item is removed. The other take-off helpers here do not make this
            // call.
            item->RunUnequipEvents();
            TakeOff(item->GetNode());
            std::erase(worn, item);
        }
    }
}

void FillButton(const Ref<SkillButton>& button, const Weapon& item)
{
    if (!button) {
        return;
    }
    const EquipmentData& row = item.Row();
    button->GetNode().SetActive(true);
    button->SetViewState(true);
    button->SetView(row.SpecialAttackManaCost, row.GetSpecialAttackIcon(), Locale::Translate(row.CastControlString),
                    row.GetWeaponImage(), item.skill);
}

void EmptyButton(const Ref<SkillButton>& button)
{
    if (button) {
        button->SetViewState(false);
    }
}

/// The off hand's button goes while both hands hold the item.
void FillButtonsForMainHand(const Hero& hero, const Weapon& item)
{
    FillButton(hero.mainHandSkillButtonView, item);
    // Either the weapon's own slot or the table's position is enough to claim both hands.
    const bool takesBothHands = item.IsTwoHanded() || item.Row().Position == "TwoHand";
    if (takesBothHands) {
        EmptyButton(hero.offHandSkillButtonView);
    }
    // Also switches the off hand's button back on when a one-handed item follows a two-handed one.
    if (hero.offHandSkillButtonView) {
        hero.offHandSkillButtonView->GetNode().SetActive(!takesBothHands);
    }
}

} // namespace

ENGINE_REGISTER(EquipmentViewUI);

// The record's worn items are copied on first use, and later calls return that same copy, so edits
// made through the reference last until ResethCache.
EquipmentViewUI::Items& EquipmentViewUI::Loadout()
{
    if (!m_eqipedEquipmentCache) {
        return m_eqipedEquipmentCache.emplace(Record().GetEquipedEquipmentListCopy());
    }
    return *m_eqipedEquipmentCache;
}

void EquipmentViewUI::ResethCache()
{
    m_eqipedEquipmentCache.reset();
}

// Takes everything off, drops loadout entries whose id no longer has a row, then puts the rest on.
// The dropped entries leave the cached loadout too, not just this round.
void EquipmentViewUI::ReequipAll()
{
    UnEquipAll();
    std::erase_if(Loadout(), [](const OwingEquipmentData& item) {
        if (!item.GetSource()) {
            Log::Warning("m_eqipedEquipmentCache[i].GetSource() == null, id={}", item.EquipmentSourceID);
        }
        return !item.GetSource();
    });
    EquipAll();
}

void EquipmentViewUI::EquipAll()
{
    // Passes a copy, so a change to the loadout while items are being put on cannot disturb the
    // loop.
    Equip(Items(Loadout()));
}

void EquipmentViewUI::SetUpWithEquiping()
{
    // Reads the record directly, not the cached loadout. With neither a main-hand nor a two-handed
    // item recorded, the default weapon joins this local list at the front and is put on first;
    // the loadout is not changed.
    Items items = Record().GetEquipedEquipmentListCopy();
    if (!Record().GetEquipedEquipmentCopyByPosition("MainHand") &&
        !Record().GetEquipedEquipmentCopyByPosition("TwoHand")) {
        items.insert(items.begin(), {.EquipmentSourceID = kDefaultWeaponID});
    }
    Equip(items);
}

void EquipmentViewUI::Equip(const Items& items)
{
    for (const OwingEquipmentData& item : items) {
        if (const EquipmentData* row = item.GetSource()) {
            EquipWeapon(Content::Template(row->PrefabName));
        }
    }
}

void EquipmentViewUI::EquipWeapon(Ref<Node> original)
{
    if (!original) {
        return;
    }
    auto& item = original->Copy().Get<Weapon>();
    // The row and the hero are set before Wear, which reads both to fill the buttons and free the
    // slots.
    item.referenceEquipmentData = RowOfTemplate(*original);
    item.hero = Hero::Instance;
    // The slot is freed before the new item is mounted; the other way round, clearing the mount
    // would take off the new item as well.
    Wear(item);
    MountOn(item.MountPoint(), item.GetNode());
    item.EquipToHero();
    item.SetAbilityToHero();
    if (item.equipSlot == Weapon::EquipSlot::pet) {
        item.hero->FetchPet(item.GetNode(), kPetScatter);
    }
}

void EquipmentViewUI::Wear(Weapon& item)
{
    using enum Weapon::EquipSlot;
    Hero& hero = *item.hero;
    switch (item.equipSlot) {
    case mainHand:
        // A one-handed weapon replaces only the main hand, so an orb or shield stays on.
        UnEquipMainHand();
        hero.SetToOneHanderAnim(true);
        FillButtonsForMainHand(hero, item);
        break;
    case twoHandedSword:
    case twoHandedStaff:
    case bow:
        UnEquipMainHand();
        UnEquipOffHand();
        hero.SetToTwoHanderAnim(true);
        FillButtonsForMainHand(hero, item);
        break;
    case orb:
    case shield:
        UnEquipOffHand();
        // An orb or shield cannot be held beside a two-handed weapon, so that goes; a one-handed
        // weapon stays.
        if (hero.mainHand && hero.mainHand->IsTwoHanded()) {
            UnEquipMainHand();
        }
        hero.SetToOffHandAnim(true);
        FillButton(hero.offHandSkillButtonView, item);
        break;
    case boot:
        UnEquipBoot();
        break;
    case armor:
        UnEquipArmor();
        // Must follow UnEquipArmor, which shows the default armour again.
        hero.characterViewHandler->defaultArmor->SetActive(false);
        hero.armor = item;
        break;
    case helmet:
        UnEquipHelmet();
        hero.helmet = item;
        break;
    case talisman:
        // Talismans and pets join a list without displacing others, so several can be worn
        // together.
        item.GetNode().SetLocalScale(Vec3(1));
        hero.allTalisman.emplace_back(item);
        break;
    case pet:
        hero.allPet.emplace_back(item);
        break;
    }
}

// Each of these steps does nothing when there is no hero, so this can be called without one.
void EquipmentViewUI::UnEquipAll()
{
    UnEquipMainHand();
    UnEquipOffHand();
    UnEquipBoot();
    UnEquipAllTalisman();
    UnEquipAlPet();
    UnEquipArmor();
    UnEquipHelmet();
}

void EquipmentViewUI::UnEquipMainHand()
{
    if (const auto hero = Hero::Instance) {
        std::ranges::for_each(hero->characterViewHandler->MainHandPoints(), Clear);
        EmptyButton(hero->mainHandSkillButtonView);
    }
}

void EquipmentViewUI::UnEquipOffHand()
{
    if (const auto hero = Hero::Instance) {
        Clear(hero->characterViewHandler->orb);
        Clear(hero->characterViewHandler->shield);
        EmptyButton(hero->offHandSkillButtonView);
    }
}

void EquipmentViewUI::UnEquipBoot()
{
    if (const auto hero = Hero::Instance) {
        Clear(hero->characterViewHandler->boot);
    }
}

void EquipmentViewUI::UnEquipArmor()
{
    if (const auto hero = Hero::Instance) {
        TakeOffGarment(hero->armor);
        // The default armour returns even if no other armour was worn, so the body is never left
        // without any.
        hero->characterViewHandler->defaultArmor->SetActive(true);
    }
}

void EquipmentViewUI::UnEquipHelmet()
{
    if (const auto hero = Hero::Instance) {
        TakeOffGarment(hero->helmet);
    }
}

void EquipmentViewUI::UnEquipTalisman(std::string_view name)
{
    if (const auto hero = Hero::Instance) {
        TakeOffNamed(hero->allTalisman, name);
    }
}

void EquipmentViewUI::UnEquipPet(std::string_view name)
{
    if (const auto hero = Hero::Instance) {
        // Only the part before the first '/' is matched: "Wolf/Grey" looks for "Wolf". Without a
        // slash the whole name is used.
        TakeOffNamed(hero->allPet, name.substr(0, name.find('/')));
    }
}

void EquipmentViewUI::UnEquipAllTalisman()
{
    if (const auto hero = Hero::Instance) {
        TakeOffAll(hero->allTalisman);
    }
}

void EquipmentViewUI::UnEquipAlPet()
{
    if (const auto hero = Hero::Instance) {
        TakeOffAll(hero->allPet);
    }
}
