#pragma once

/// The parameters, states and layers of the hero's animator that are not shared by every fighter (those are on
/// `Character`).
namespace ProjectVQ::Anim {

inline constexpr char kMouseUp[] = "MouseUp"; ///< A trigger.

// Flags.
inline constexpr char kIsNormalAttack[] = "IsNormalAttack";
inline constexpr char kCasting[] = "Casting";

// States.
inline constexpr char kDash[] = "Dash";
inline constexpr char kNone[] = "None"; ///< The rest of the hero's second layer.

inline constexpr char kOffHandLayer[] = "OffHand";

} // namespace ProjectVQ::Anim
