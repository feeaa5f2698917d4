/*
 * Drags enemies toward the centre of a trigger volume. Entering switches off an enemy's navigation
 * agent and records the enemy in m_held, staying moves it, and leaving switches the agent on
 * again. Disabling or destroying the well releases those still held.
 */
#include "game/combat/effects/special/gravity_pull.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/combat/characters/hero.h"

using namespace engine;
using ProjectVQ::Character;

namespace {

constexpr char kPullAmount[] = "GravityPullAmount";
constexpr float kPullDivisor = 50; ///< An amount of 50 drags a metre each step.
constexpr float kPullSeconds = 0.5F;

} // namespace

ENGINE_REGISTER(GravityPull);

Ref<Character> GravityPull::PulledBy(const Collider& body)
{
    const Node& node = body.GetNode();
    const Ref<Character> enemy = node.HasTag("Enemy") ? node.Find<Character>() : nullptr;
    return enemy && enemy->knockbackable ? enemy : nullptr;
}

void GravityPull::OnTriggerEnter(Collider& other)
{
    if (const Ref<Character> enemy = PulledBy(other)) {
        if (enemy->agent) {
            // The agent would otherwise steer the body while the tween moves it.
            enemy->agent->SetEnabled(false);
        }
        // An enemy can enter more than once, for instance with a second collider, and is held only
        // once.
        if (std::ranges::find(m_held, enemy) == m_held.end()) {
            m_held.push_back(enemy);
        }
    }
}

void GravityPull::OnTriggerStay(Collider& other)
{
    const Ref<Character> enemy = PulledBy(other);
    const Ref<ProjectVQ::Hero> hero = ProjectVQ::Hero::Instance;
    if (!enemy || !hero) {
        return;
    }
    const float amount = static_cast<float>(hero->GetValueFromCombatUnit(kPullAmount)) / kPullDivisor;
    Node& body = enemy->GetNode();
    const Vec3 toCentre = Normalized(GetNode().Position() - body.Position());
    const Vec3 at = body.Position();
    // An amount of 25 gives a step of half a metre. The direction is normalized with its height
    // included, so a difference in height shortens the step along the ground. The height is set to
    // 0.
    Tween::Move(body, {at.x + toCentre.x * amount, 0, at.z + toCentre.z * amount}, kPullSeconds);
}

void GravityPull::OnTriggerExit(Collider& other)
{
    if (const Ref<Character> enemy = PulledBy(other)) {
        std::erase(m_held, enemy);
        Release(*enemy);
    }
}

void GravityPull::Release(Character& enemy)
{
    if (enemy.agent) {
        enemy.agent->SetEnabled(true);
    }
}

void GravityPull::ReleaseAll()
{
    // The exchange empties the list first, so a destroy that follows a disable finds nothing to
    // release. Enemies that are gone or have fallen are passed over, and the fallen keep their
    // agents off.
    for (const Ref<Character>& enemy : std::exchange(m_held, {})) {
        if (enemy && !enemy->IsFallen()) {
            Release(*enemy);
        }
    }
}
