#pragma once

/// The parameters, states and layers by which code drives a fighter's animator.
namespace ProjectVQ::Anim {

// Triggers.
inline constexpr char kDefaultStateTrigger[] = "Default";
inline constexpr char kExitToDefaultTrigger[] = "ExitToDefault";
inline constexpr char kMouseUp[] = "MouseUp";
inline constexpr char kHit[] = "Hit";
inline constexpr char kMoveAttack[] = "MoveAttack";
inline constexpr char kSpecialAttack[] = "SpecialAttack";
inline constexpr char kNormalAttack[] = "NormalAttack";

// Flags.
inline constexpr char kIsNormalAttack[] = "IsNormalAttack";
inline constexpr char kCasting[] = "Casting";

// Numbers.
inline constexpr char kMovementSpeed[] = "MovementSpeed";
inline constexpr char kMovementAnimSpeed[] = "MovementAnimSpeed";
inline constexpr char kAnimSpeed[] = "AnimSpeed";
inline constexpr char kAttackAnimSpeed[] = "AttackAnimSpeed";
inline constexpr char kCastSpeed[] = "CastSpeed";
inline constexpr char kX[] = "x";
inline constexpr char kY[] = "y";

// States.
inline constexpr char kDie[] = "Die";
inline constexpr char kRevive[] = "Revive";
inline constexpr char kDash[] = "Dash";
inline constexpr char kNone[] = "None"; ///< The rest of the hero's second layer.

inline constexpr char kOffHandLayer[] = "OffHand";

} // namespace ProjectVQ::Anim
