/*
 * Joins an item to the hero and takes it off again, and runs an orb's cast. The hero reference
 * must be set first; EquipToHero then handles looks, grip and hand, while SetAbilityToHero
 * separately adds stats and abilities and keeps the ids that DestroyRemoveTempStats needs to take
 * them back. PrepSpell starts a cast, and OnUpdate fires its steps as the animation passes their
 * times. OnDestroy clears the item's parts and renderers from the hero but does not itself call
 * DestroyRemoveTempStats.
 */
#include "game/combat/items/weapon.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/render/visual.h"
#include "game/combat/abilities/special_ability_command_container.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/animation_names.h"
#include "game/combat/characters/hero.h"
#include "game/combat/characters/owner_settable.h"
#include "game/combat/controls/skill.h"
#include "game/core/tools/collection_extensions.h"
#include "game/ui/toasts/hint_view.h"

using namespace engine;
using namespace ProjectVQ;

void MountOn(const Ref<Node>& point, Node& part)
{
    // The local pose is kept for the sake of the scale; the next two lines then reset only
    // position and rotation.
    part.SetParent(point, Keep::LocalPose);
    part.SetLocalPosition({});
    part.SetLocalRotation({});
}

ENGINE_REGISTER(Weapon);

void Weapon::Describe(Type<Weapon>& type)
{
    type.Field("equipSlot", &Weapon::equipSlot);
    type.Field("weaponControllerType", &Weapon::weaponControllerType);
    type.Field("renderers", &Weapon::renderers);
    type.Field("leftShoulder", &Weapon::leftShoulder);
    type.Field("rightShoulder", &Weapon::rightShoulder);
    type.Field("hideUpperChest", &Weapon::hideUpperChest);
    type.Field("hideUpperHead", &Weapon::hideUpperHead);
    type.Field("hideFace", &Weapon::hideFace);
    type.Field("hideDefaultHelmet", &Weapon::hideDefaultHelmet);

    type.Field("skill", &Weapon::skill);
    type.Field("havePreparation", &Weapon::havePreparation);
    type.Field("cannotInterupt", &Weapon::cannotInterupt);
    type.Field("behaviorTree", &Weapon::behaviorTree);
    type.Field("eventContainer", &Weapon::eventContainer);
    type.Field("unequipEvents", &Weapon::unequipEvents);
    type.Field("mainSpellPrepEvents", &Weapon::mainSpellPrepEvents);
    type.Field("specialAbiContainers", &Weapon::m_specialAbiContainers);

    type.Field("stableOffHand", &Weapon::stableOffHand);
    type.Field("trigger", &Weapon::trigger);
    type.Field("animState", &Weapon::animState);
    type.Field("offHandAnimClip", &Weapon::offHandAnimClip);
    type.Field("offHandEventContainer", &Weapon::offHandEventContainer);
}

namespace {

// Gives an iterator to the first pair whose original clip has the name, or the end. The list type
// is deduced, so that the const lookup and Set can share it.
template <class Pairs>
auto FindOriginal(Pairs& pairs, std::string_view name)
{
    return std::ranges::find_if(pairs, [name](const auto& pair) { return pair.first->Name() == name; });
}

} // namespace

Weapon::AnimationClipOverrides::Clip Weapon::AnimationClipOverrides::operator[](std::string_view name) const
{
    const auto found = FindOriginal(pairs, name);
    return found == pairs.end() ? nullptr : found->second;
}

void Weapon::AnimationClipOverrides::Set(std::string_view name, Clip clip)
{
    if (const auto found = FindOriginal(pairs, name); found != pairs.end()) {
        found->second = std::move(clip);
    }
}

bool Weapon::IsTwoHanded() const
{
    // A bow counts as well, so equipping one through EquipHero empties both hands.
    return equipSlot == EquipSlot::twoHandedSword || equipSlot == EquipSlot::twoHandedStaff ||
           equipSlot == EquipSlot::bow;
}

const Data::EquipmentData& Weapon::Row() const
{
    // AddOwnStat keeps the address of this result, so the row has to outlive the item.
    return referenceEquipmentData ? *referenceEquipmentData : GetRow<Data::EquipmentData>(kFallbackRow);
}

// On the hero

Ref<Node> Weapon::MountPoint() const
{
    // The hero is needed for every slot, even for a pet, which has no node.
    const CharacterViewHandler& view = *hero->characterViewHandler;
    switch (equipSlot) {
    case EquipSlot::mainHand:
        return view.oneHandedSword;
    case EquipSlot::twoHandedSword:
        return view.twoHandedSword;
    case EquipSlot::twoHandedStaff:
        return view.twoHandedStaff;
    case EquipSlot::bow:
        return view.crossbow;
    case EquipSlot::orb:
        return view.orb;
    case EquipSlot::shield:
        return view.shield;
    case EquipSlot::boot:
        return view.boot;
    case EquipSlot::armor:
        return view.armor;
    case EquipSlot::helmet:
        return view.helm;
    case EquipSlot::talisman:
        // A talisman has no mount node of its own and goes on the hero's node.
        return hero->GetNode();
    case EquipSlot::pet:
        break;
    }
    return {};
}

void Weapon::EquipToHero()
{
    // Done before the event container moves to the hero: if it hangs below this item, it is still
    // reached from here, and after the move it would be missed.
    SetOwner(GetNode());
    for (const Ref<Visual>& renderer : renderers) {
        CollectionExtensions::AddOnce(hero->renderers, renderer);
    }
    if (eventContainer) {
        MountOn(hero->GetNode(), *eventContainer);
    }
    CharacterViewHandler& view = *hero->characterViewHandler;
    // The grip must come before TakeHand, which builds the off-hand clip onto the controller set
    // here. In the other order the clip would be lost.
    view.SwitchAnimController(weaponControllerType);
    TakeHand();
    CoverBody(true);
    if (leftShoulder) {
        MountOn(view.leftShoulder, *leftShoulder);
    }
    if (rightShoulder) {
        MountOn(view.rightShoulder, *rightShoulder);
    }
}

void Weapon::SetOwner(const Node& go)
{
    SetOwnerBelow(go, hero);
}

void Weapon::TakeHand()
{
    // Only an orb is recorded as the off hand. A shield, like boots or armor, returns early and
    // leaves both hand references alone.
    if (equipSlot == EquipSlot::orb) {
        hero->offHand = this;
    } else if (equipSlot == EquipSlot::mainHand || IsTwoHanded()) {
        hero->mainHand = this;
    } else {
        return;
    }
    // A new grip has replaced the off hand's clip as well.
    if (hero->offHand) {
        // For an orb that was just taken in hand this is the item itself, so the same call
        // installs its own clip.
        hero->offHand->HoldInOffHand();
    }
}

void Weapon::HoldInOffHand()
{
    EquipOffHandAnimations();
    if (stableOffHand) {
        SetOffHandAnimMaskWeight(1, Anim::kOffHandLayer);
    }
}

void Weapon::EquipOffHandAnimations()
{
    const auto clip = hero->characterViewHandler->GetOffHandAnimClip(offHandAnimClip);
    if (!clip) {
        return;
    }
    Animator& animator = *hero->animator;
    // Read before the animator gets its new controller, so that clipOverrides shows the
    // replacements as they were until now.
    const auto replaced = animator.Controller()->Overrides();
    // The size only reserves room: for 12 pairs the list still starts empty, and the copy then
    // appends 12 without reallocating.
    clipOverrides = AnimationClipOverrides(replaced.size());
    std::ranges::copy(replaced, std::back_inserter(clipOverrides.pairs));
    // Built on the controller in use at this moment, so the grip has to be in place already. The
    // clip takes the place of the one named CustomAnimation.
    animatorOverrideController = AnimatorController::Override(animator.Controller(), "CustomAnimation", clip);
    animator.SetController(animatorOverrideController);
}

void Weapon::SetOffHandAnimMaskWeight(float /*f*/, std::string_view s)
{
    hero->animator->SetLayerWeight(hero->animator->LayerIndex(s), 1);
}

void Weapon::CoverBody(bool covered)
{
    // Each flag is paired with the material property of its body part. Parts this item does not
    // hide are skipped, so uncovering does not reveal a part that only another item covers.
    for (const auto& [hides, part] :
         {std::pair{hideUpperChest, "_UpperChest"}, {hideFace, "_Face"}, {hideUpperHead, "_UpperHead"}}) {
        if (hides) {
            hero->bodyRenderer->OwnMaterial()->SetInt(part, covered ? 1 : 0);
        }
    }
}

void Weapon::ResetHeroBodyMaterial()
{
    CoverBody(false);
}

void Weapon::RunUnequipEvents()
{
    // The list is emptied before its steps run. An early call followed by destruction therefore
    // runs them once, and a step that leads back here finds nothing left.
    DoEvents(std::exchange(unequipEvents, {}));
}

void Weapon::OnDestroy()
{
    RunUnequipEvents();
    // EquipToHero has hung these on the hero, so they would not go down with the item's own node.
    for (const Ref<Node>& part : {leftShoulder, rightShoulder, eventContainer}) {
        if (part) {
            part->Destroy();
        }
    }
    // A preview, or an item that was never given a hero, stops here: its parts are gone, but the
    // hero's renderer list is not touched.
    if (!hero || fake) {
        return;
    }
    if (stableOffHand && hero->animator) {
        SetOffHandAnimMaskWeight(0, Anim::kOffHandLayer);
    }
    for (const Ref<Visual>& renderer : renderers) {
        std::erase(hero->renderers, renderer);
    }
}

// Stats and abilities

int Weapon::OwnedValue() const
{
    const Data::OwingEquipmentData unowned{.EquipmentSourceID = kFallbackRow};
    // Ownership is looked up by the row's ID, so an item without a row is looked up under the
    // fallback row's ID.
    return Record().GetEquipmentCopyByID(Row().ID).value_or(unowned).GetTotal();
}

void Weapon::AddOwnStat(CombatUnit& unit)
{
    referenceEquipmentData = &Row();
    // Only the latest id is kept. Take the stat back from one unit before adding it to another, or
    // save OwnStatUid first.
    m_weaponTempStatsUid = unit.AddTempStats(Row().AbilityName, OwnedValue());
}

void Weapon::AddAbilities(const std::shared_ptr<CombatUnit>& unit)
{
    for (const auto& ability : m_specialAbiContainers) {
        // An OnEquip ability acts once, right now, and leaves no id behind. Every other timing,
        // OnUnequip included, adds temporary stats and registers the ability.
        if (ability->AbilityTriggerTiming() == Ability::TriggerTiming::OnEquip) {
            ability->Process(unit, unit);
        } else {
            m_specialAbiTempStatsUid.push_back(unit->AddTempStats(ability->AssetName(), OwnedValue()));
            // The instance id is the key under which DestroyRemoveTempStats unregisters the
            // ability, so both places must form it the same way.
            ability->Register(unit, std::to_string(InstanceId()));
        }
    }
}

void Weapon::SetAbilityToHero()
{
    AddOwnStat(*hero->combatUnit);
    AddAbilities(hero->combatUnit);
}

void Weapon::SetAbilityToCombitUnit(const std::shared_ptr<CombatUnit>& _unit)
{
    // A preview collects no ability ids, so RemoveWeaponTempAbilityToCombitUnit takes back all the
    // stats it added.
    if (!fake) {
        AddAbilities(_unit);
    }
    AddOwnStat(*_unit);
}

bool Weapon::RemoveWeaponTempAbilityToCombitUnit(const std::shared_ptr<CombatUnit>& _unit)
{
    return _unit->RemoveTempStatsByUID(m_weaponTempStatsUid);
}

void Weapon::DestroyRemoveTempStats()
{
    // This copy keeps the unit alive until the end, even if an ability makes the hero let go of
    // it.
    const std::shared_ptr<CombatUnit> unit = hero->combatUnit;
    if (!fake) {
        for (const auto& ability : m_specialAbiContainers) {
            if (ability->AbilityTriggerTiming() == Ability::TriggerTiming::OnUnequip) {
                ability->Process(unit, unit);
            }
            ability->Unregister(unit, std::to_string(InstanceId()));
        }
    }
    // The ids are moved out first, so a second call does not remove them again.
    for (const std::string& uid : std::exchange(m_specialAbiTempStatsUid, {})) {
        unit->RemoveTempStatsByUID(uid);
    }
    RemoveWeaponTempAbilityToCombitUnit(unit);
}

// An orb's cast

bool Weapon::haveActivationCost() const
{
    // A cost of 3 needs 300 mana, and exactly 300 is enough.
    if (hero->GetValueFromCombatUnit(Const::Mana) >= Row().SpecialAttackManaCost * kManaPerCost) {
        return true;
    }
    // While spellStartPoint is set the hint is held back, but the answer is still no.
    if (!hero->characterBool->spellStartPoint) {
        HintView::instance->PlayHint("HintView_NotEnoughMana");
    }
    return false;
}

void Weapon::PrepSpell()
{
    // The order of the tests matters: items other than orbs never raise the mana hint, while a
    // request during a running cast still can.
    if (equipSlot != EquipSlot::orb || !haveActivationCost() || castingOffhand) {
        return;
    }
    castingOffhand = true;
    myCurrentOffhandNormalizedTime = 0;
    hero->animator->SetTrigger(trigger);
    // OnUpdate fires a step once for each cast by this flag, so every cast has to clear it.
    for (EZEventContainer& step : offHandEventContainer) {
        step.triggered = false;
    }
}

void Weapon::OnUpdate()
{
    // The trigger need not bring the animator into the cast's state at once. Until it does, the
    // time of some other state must not fire any steps.
    if (!castingOffhand || !hero->animator->IsInState(animState)) {
        return;
    }
    hero->characterBool->isCastingOffHand = true;
    myCurrentOffhandNormalizedTime = hero->animator->State().normalizedTime;
    for (EZEventContainer& step : offHandEventContainer) {
        // Steps that a long frame skipped are caught up: if the time jumps from 0.1 to 0.6, steps
        // at 0.2 and 0.5 both fire, in list order. A step at 0 waits until the time has moved past
        // 0.
        if (!step.triggered && step.normalizedTime < myCurrentOffhandNormalizedTime) {
            step.triggered = true;
            step.DoAllEvents();
        }
    }
}
