/*
 * Turns a grip or an off-hand action into the animation asset configured for it.
 * SwitchAnimController puts the controller for a grip on the animator, while GetOffHandAnimClip
 * only hands back a clip and leaves its installation to the caller. Both lookups answer null when
 * there is nothing to use.
 */
#include "game/combat/items/character_view_handler.h"

#include "engine/animation/animator.h"

using namespace engine;

ENGINE_REGISTER(CharacterViewHandler);

void CharacterViewHandler::Describe(Type<CharacterViewHandler>& type)
{
    using Self = CharacterViewHandler;
    type.Field("animator", &Self::animator);

    type.Field("bowAnimOverride", &Self::bowAnimOverride);
    type.Field("heavyCrossbowAnimOverride", &Self::heavyCrossbowAnimOverride);
    type.Field("oneHandedSwordAnimOverride", &Self::oneHandedSwordAnimOverride);
    type.Field("raiperAnimOverride", &Self::raiperAnimOverride);
    type.Field("staffAnimOverride", &Self::staffAnimOverride);
    type.Field("twoHandedSwordAnimOverride", &Self::twoHandedSwordAnimOverride);
    type.Field("unarmAnimOverride", &Self::unarmAnimOverride);
    type.Field("wandAnimOverride", &Self::wandAnimOverride);

    type.Field("bomb", &Self::bomb);
    type.Field("shieldBash", &Self::shieldBash);
    type.Field("dashF", &Self::dashF);

    type.Field("helm", &Self::helm);
    type.Field("armor", &Self::armor);
    type.Field("rightShoulder", &Self::rightShoulder);
    type.Field("leftShoulder", &Self::leftShoulder);
    type.Field("boot", &Self::boot);
    type.Field("oneHandedSword", &Self::oneHandedSword);
    type.Field("twoHandedSword", &Self::twoHandedSword);
    type.Field("twoHandedStaff", &Self::twoHandedStaff);
    type.Field("crossbow", &Self::crossbow);
    type.Field("orb", &Self::orb);
    type.Field("shield", &Self::shield);

    type.Field("defaultArmor", &Self::defaultArmor);
    type.Field("defaultHelmet", &Self::defaultHelmet);
    type.Field("hair", &Self::hair);
}

void CharacterViewHandler::SwitchAnimController(WeaponControllerType weaponControllerType)
{
    // Null comes back for the Null grip and for a grip whose override was left empty, and the
    // current controller then stays. Boots left at Null therefore do not disturb the way a weapon
    // is held.
    if (const Controller controller = OverrideFor(weaponControllerType)) {
        // This drops an off-hand clip that was built into the previous controller, which is why
        // Weapon::TakeHand installs that clip again afterwards.
        animator->SetController(controller);
    }
}

CharacterViewHandler::Controller CharacterViewHandler::OverrideFor(WeaponControllerType grip) const
{
    using enum WeaponControllerType;
    switch (grip) {
    case BowAnimController:
        return bowAnimOverride;
    case HeavyCrossbowAnimController:
        return heavyCrossbowAnimOverride;
    case OneHandedSwordAnimController:
        return oneHandedSwordAnimOverride;
    case RaiperAnimController:
        return raiperAnimOverride;
    case StaffAnimController:
        return staffAnimOverride;
    case TwoHandedSwordAnimController:
        return twoHandedSwordAnimOverride;
    case UnarmedAnimController:
        return unarmAnimOverride;
    case WandAnimController:
        return wandAnimOverride;
    // Without a default label, compiler warnings can point out a grip that is added later and has
    // no case.
    case Null:
        break;
    }
    return nullptr;
}

// The caller shares the configured clip, so a change made to it would show wherever else that clip
// is used.
std::shared_ptr<AnimationClip> CharacterViewHandler::GetOffHandAnimClip(OffHandAnimClip offHandAnimClip) const
{
    switch (offHandAnimClip) {
    case OffHandAnimClip::bomb:
        return bomb;
    case OffHandAnimClip::shieldBash:
        return shieldBash;
    case OffHandAnimClip::dashF:
        return dashF;
    case OffHandAnimClip::Null:
        break;
    }
    return nullptr;
}
