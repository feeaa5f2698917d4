/*
 * Drops an enemy that touches the trigger into the ground, and ignores everything else.
 */
#include "game/combat/projectiles/bullet_hole.h"

#include "engine/behavior/behavior_tree.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/combat/characters/enemy.h"

using namespace engine;

namespace ProjectVQ {
namespace {

constexpr float kDepth = 4; ///< Metres.
constexpr float kFallSeconds = 0.8F;

} // namespace

ENGINE_REGISTER(BulletHole);

void BulletHole::OnTriggerEnter(Collider& other)
{
    const Ref<Enemy> enemy = other.GetNode().Find<Enemy>();
    if (!enemy) {
        return;
    }
    // Navigation and behaviour are switched off before the tween starts, so that neither steers
    // the enemy while it sinks. Both are optional.
    if (enemy->agent) {
        enemy->agent->SetEnabled(false);
    }
    if (enemy->behaviorTree) {
        enemy->behaviorTree->SetEnabled(false);
    }
    Node& body = enemy->GetNode();
    // An enemy standing at height 0 ends at -4 after 0.8 seconds.
    Tween::Move(body, body.Position() - kUp * kDepth, kFallSeconds);
    enemy->SetClonedHPBar(false);
}

} // namespace ProjectVQ
