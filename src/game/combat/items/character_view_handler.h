/*
 * Holds the hero model's mount nodes and its animation assets for each grip. Items read the nodes
 * directly to find where to hang, but reach the controllers and clips only through the methods,
 * which choose by enumerator.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine {
class AnimationClip;
class Animator;
class AnimatorController;
} // namespace engine

/// How the hero holds the main-hand item, which decides its clips.
enum class WeaponControllerType {
    // The default of an item: it selects no controller, so the grip already in use stays.
    Null,
    BowAnimController,
    HeavyCrossbowAnimController,
    OneHandedSwordAnimController,
    RaiperAnimController,
    StaffAnimController,
    TwoHandedSwordAnimController,
    UnarmedAnimController,
    WandAnimController,
};

// Which clip an off-hand item brings along. Null leaves the animations of the main grip as they
// are.
enum class OffHandAnimClip { Null, bomb, shieldBash, dashF };

/// The hero model's clips for each grip, and the points at which items are mounted.
class CharacterViewHandler : public engine::Component {
public:
    static void Describe(engine::Type<CharacterViewHandler>& type);

    // Replaces the animator's whole controller, so call it before an off-hand clip is installed
    // and not after.
    void SwitchAnimController(WeaponControllerType weaponControllerType);
    void SwitchToOneHandedSwordAnim() { SwitchAnimController(WeaponControllerType::OneHandedSwordAnimController); }
    void SwitchToTwoHandedSwordAnim() { SwitchAnimController(WeaponControllerType::TwoHandedSwordAnimController); }
    std::shared_ptr<engine::AnimationClip> GetOffHandAnimClip(OffHandAnimClip offHandAnimClip) const;
    // The nodes that one-handed and two-handed weapons can hang on. Emptying them all clears the
    // main hand without knowing which kind was held. The orb and shield nodes are left out because
    // the off hand is cleared separately.
    std::vector<engine::Ref<engine::Node>> MainHandPoints() const
    {
        return {oneHandedSword, twoHandedSword, twoHandedStaff, crossbow};
    }

    engine::Ref<engine::Node> helm;
    engine::Ref<engine::Node> armor;
    engine::Ref<engine::Node> rightShoulder;
    engine::Ref<engine::Node> leftShoulder;
    engine::Ref<engine::Node> boot;
    engine::Ref<engine::Node> oneHandedSword;
    engine::Ref<engine::Node> twoHandedSword;
    engine::Ref<engine::Node> twoHandedStaff;
    engine::Ref<engine::Node> crossbow;
    engine::Ref<engine::Node> orb;
    engine::Ref<engine::Node> shield;

    engine::Ref<engine::Node> defaultArmor;
    engine::Ref<engine::Node> defaultHelmet;
    engine::Ref<engine::Node> hair;

private:
    using Controller = std::shared_ptr<engine::AnimatorController>;

    Controller OverrideFor(WeaponControllerType grip) const;

    // Has to be set in the scene data, as it is used without a test once a controller has been
    // found.
    engine::Ref<engine::Animator> animator;
    Controller bowAnimOverride;
    Controller heavyCrossbowAnimOverride;
    Controller oneHandedSwordAnimOverride;
    Controller raiperAnimOverride;
    Controller staffAnimOverride;
    Controller twoHandedSwordAnimOverride;
    Controller unarmAnimOverride;
    Controller wandAnimOverride;
    std::shared_ptr<engine::AnimationClip> bomb;
    std::shared_ptr<engine::AnimationClip> shieldBash;
    std::shared_ptr<engine::AnimationClip> dashF;
};
