/*
 * Rolls a snowball that grows while the hero moves and gathers fallen enemies. OnUpdate reads the
 * stick, grows and turns the ball, and remembers where foBullet was. The trigger callbacks attach
 * bodies to the ball's parent, the roller, which carries both the ball and what sticks to it. A
 * listener on the hero's health hides the whole node at zero and shows it again above zero.
 */
#include "game/combat/effects/special/snowball.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/stick.h"
#include "game/combat/buffs/body_buffs.h"
#include "game/combat/characters/hero.h"
#include "game/combat/controls/input_controller.h"
#include "game/combat/projectiles/bullet_manager.h"

using namespace engine;

namespace ProjectVQ {
namespace {

constexpr float kLeastTilt = 0.1F;
constexpr float kFarthestAhead = 2.2F; ///< Metres.
constexpr float kStickInto = 0.8F;     ///< Metres by which a gathered body is pulled into the ball.
constexpr char kSceneWithoutGrowth[] = "InGame";

} // namespace

ENGINE_REGISTER(Snowball);

void Snowball::Describe(Type<Snowball>& type)
{
    type.Extends<EZEvent>();
    type.Field("hero", &Snowball::hero);
    type.Field("joystick", &Snowball::joystick);
    type.Field("snowball", &Snowball::snowball);
    type.Field("scaleRate", &Snowball::scaleRate);
    type.Field("zRate", &Snowball::zRate);
    type.Field("yRate", &Snowball::yRate);
    type.Field("glowFX", &Snowball::glowFX);
    type.Field("movementRot", &Snowball::movementRot);
    type.Field("maxSize", &Snowball::maxSize);
    type.Field("movementPFX", &Snowball::movementPFX);
    type.Field("frozenOrbExplosion", &Snowball::frozenOrbExplosion);
    type.Field("foBullet", &Snowball::foBullet);
    type.Action("SpawnFrozenOrbExplosion", &Snowball::SpawnFrozenOrbExplosion);
    type.Action("EnableSnowBall", &Snowball::EnableSnowBall);
}

Ref<Hero> Snowball::Owner() const
{
    return hero ? hero : Hero::Instance;
}

void Snowball::OnEnable()
{
    // Listening waits for about one frame. If there is still no hero or combat unit by then,
    // Listen gives up until the node is next enabled.
    CallAfter(Time::Delta(), [this] { Listen(); });
}

void Snowball::Listen()
{
    const Ref<Hero> owner = Owner();
    // The node is enabled again after each revival, and this test keeps it from registering a
    // second time.
    if (m_watchedHealth || !owner || !owner->GetCombatUnit()) {
        return;
    }
    // One listener for the life of the ball: it must also show it again once the hero is revived.
    m_watchedHealth = owner->GetCombatUnit()->GetBaseStatsByTag(Const::HP);
    if (m_watchedHealth) {
        m_watchedHealth->Register(*this, [this](int health) { GetNode().SetActive(health > 0); });
    }
}

void Snowball::OnDestroy()
{
    if (m_watchedHealth) {
        m_watchedHealth->Unregister(*this);
    }
}

float Snowball::StickTilt() const
{
    // The ball's own stick comes first, then the shared input direction; with neither, the tilt is
    // 0 and the ball does not roll.
    if (joystick) {
        return glm::length(joystick->Direction());
    }
    return InputController::instance ? Length(InputController::instance->dir) : 0;
}

void Snowball::OnUpdate()
{
    const bool rolling = StickTilt() > kLeastTilt;
    if (rolling && snowball) {
        Grow();
        if (const Ref<Node> roller = snowball->Parent()) {
            // The parent is turned rather than the ball, so gathered bodies roll along with it.
            roller->Rotate({movementRot * Time::Delta(), 0, 0});
        }
    }
    if (movementPFX) {
        movementPFX->SetActive(rolling);
    }
    if (foBullet) {
        // Kept up to date while the bullet exists, so that the explosion can still be placed after
        // it is gone.
        foBulletLastPos = foBullet->Position();
        foBulletLastRot = foBullet->Rotation();
    }
}

void Snowball::Grow()
{
    // The caller has made sure that snowball is set. Growth stops in the named scene and while the
    // hero has the pause buff, though the ball still turns.
    const Ref<Hero> owner = Owner();
    if (Scenes::MainName() == kSceneWithoutGrowth ||
        (owner && owner->GetCombatUnit() &&
         Buff::BuffInstanceBase::Have<Buff::BuffInstance_Pause>(owner->GetCombatUnit()))) {
        return;
    }
    // A step may overshoot: with a maxSize of 2, a ball at 1.99 that grows by 0.02 reaches 2.01,
    // and the next growing update sets it back to 2 and lights the glow.
    if (snowball->LocalScale().x <= maxSize) {
        snowball->SetLocalScale(snowball->LocalScale() + Vec3(scaleRate * Time::Delta()));
    } else {
        snowball->SetLocalScale(Vec3(maxSize));
        if (glowFX) {
            glowFX->SetActive(true);
        }
    }
    // The roller moves ahead and up as the ball grows, until it has passed the farthest distance.
    if (const Ref<Node> roller = snowball->Parent(); roller && roller->LocalPosition().z <= kFarthestAhead) {
        roller->SetLocalPosition(roller->LocalPosition() + Vec3(0, yRate, zRate) * Time::Delta());
    }
}

std::optional<int> Snowball::EnemyHealth(const Node& body)
{
    if (!body.HasTag("Enemy")) {
        return std::nullopt;
    }
    const Ref<Actor> actor = GameManager::Instance().ActorContainer.GetByGameObject(body);
    const std::shared_ptr<CombatUnit> unit = GameManager::Instance().CombatUnitContainer.GetByActor(actor);
    // No value means that the body is no enemy or has no combat unit, which callers must keep
    // apart from a health of 0.
    return unit ? std::optional(unit->GetValue(Const::HP)) : std::nullopt;
}

void Snowball::OnTriggerEnter(Collider& other)
{
    Node& body = other.GetNode();
    const std::optional<int> health = EnemyHealth(body);
    const Ref<Node> roller = snowball ? snowball->Parent() : nullptr;
    // Only enemies with no health left are gathered. A body already on the roller is skipped, or
    // each new contact would pull it in further.
    if (!health || *health > 0 || !roller || body.Parent() == roller) {
        return;
    }
    body.SetParent(roller);
    // Done after the change of parent, in world space: a body 2 metres from the roller's centre
    // ends up 1.2 metres from it.
    body.SetPosition(MoveTowards(body.Position(), roller->Position(), kStickInto));
    storedEnemyGO.emplace_back(body);
}

void Snowball::OnTriggerExit(Collider& other)
{
    // Bodies were stored with no health left, so this drops those that have health again. A fallen
    // body stays listed.
    if (const std::optional<int> health = EnemyHealth(other.GetNode()); health && *health > 0) {
        std::erase(storedEnemyGO, Ref(other.GetNode()));
    }
}

void Snowball::SpawnFrozenOrbExplosion()
{
    if (frozenOrbExplosion && BulletContainer::Instance) {
        // The explosion hangs under the bullet container, not under the ball, so hiding the ball
        // does not hide it.
        Spawn(
            frozenOrbExplosion,
            {.parent = BulletContainer::Instance->GetNode(), .position = foBulletLastPos, .rotation = foBulletLastRot});
    }
}

void Snowball::EnableSnowBall()
{
    if (snowball) {
        snowball->SetActive(true);
    }
}

} // namespace ProjectVQ
