#pragma once

#include "game/combat/hits/hit_box.h"

/// What follows from a hit, besides the loss of health.
namespace ProjectVQ::HitEffects {

void ShowDamageNumber(const HitBox::HitInfo& hit, const Character& defender);

/// Life and mana on kill, each the likelier the bigger the victim.
void RewardKill(Character& killer, const Character& victim);

/// Lengthens a poison that the target already suffers.
void ProlongPoison(const HitBox::Unit& attacker, const HitBox::Unit& target);

/// Gives poison, freeze, chill and bleed, each by the attacker's chance of it.
void RollElements(const HitBox::Unit& attacker, const HitBox::Unit& target);

} // namespace ProjectVQ::HitEffects
