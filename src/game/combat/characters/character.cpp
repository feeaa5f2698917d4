/*
 * Holds what fighters share: stats from a data row, health and shield, targets, movement and
 * material colours. Initial must run first, as it sets the combat unit and finds the agent,
 * animator and behaviour tree that later calls use. SetStatsWithData then fills the stats and
 * hooks the HP and Shield handlers, through which a change leads to OnDied, a delayed shield
 * recovery or a lower heal target. Each frame OnUpdate picks a target and OnLateUpdate advances
 * both recoveries. ForAll walks the shared list of fighters to pause, resume or reset them.
 */
#include "game/combat/characters/character.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/buffs/body_buffs.h"
#include "game/combat/characters/character_ultility.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/fighter_rules.h"
#include "game/combat/characters/hero.h"
#include "game/combat/characters/owner_settable.h"
#include "game/combat/feedback/combat_feedback_manager.h"
#include "game/combat/statuses/status_effect.h"
#include "game/combat/statuses/status_giver.h"
#include "game/core/data/combat_tables.h"
#include "game/core/tools/collection_extensions.h"
#include "game/core/ui/ui_main_canvas.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/ui/hud/hp_bar.h"
#include "game/ui/settings/audio_manager.h"

namespace ProjectVQ {

using namespace engine;
using Pellorin::GeneralGameTool::UIMainCanvas;

namespace {

constexpr char kDummyName[] = "EnemyAttackDummy";
constexpr int kBaseCriticalDamage = 100; ///< Percent on top.
constexpr float kPotionDelay = 0.1F;
constexpr float kWalkClipSpeed = 1.5F; ///< The metres a second at which "MovementSpeed" is 1.

constexpr float kShortestKnockBack = 0.1F;
constexpr float kKnockBackTime = 0.2F;
constexpr float kKnockBackHold = 0.15F; ///< The agent takes over a little before the slide ends.
constexpr float kFreeAngularSpeed = 999;

constexpr float kRayLength = 1000;

} // namespace

ENGINE_REGISTER(Character);

void Character::Describe(Type<Character>& type)
{
    type.Field("dataSourceID", &Character::dataSourceID);
    type.Field("movementType", &Character::movementType);
    type.Field("knockbackable", &Character::knockbackable);
    type.Field("neverDied", &Character::neverDied);
    type.Field("lookAtDistance", &Character::lookAtDistance);
    type.Field("characterEquipmentVariableBool", &Character::characterEquipmentVariableBool);
    type.Field("defaultState", &Character::defaultState);
    type.Field("animatorRoot", &Character::animatorRoot);
    type.Field("renderers", &Character::renderers);
    type.Field("targetRing", &Character::targetRing);
    type.Field("hpBarPrefab", &Character::hpBarPrefab);
    type.Field("hpBarOffset", &Character::m_hpBarOffset);
    type.Field("myChildObjects", &Character::myChildObjects);
}

Character::Character() : characterBool(std::make_shared<AIVariableBool>()) {}

void Character::ForAll(void (Character::*operation)())
{
    // Works on a copy, because an operation may switch fighters on or off, and OnEnable and
    // OnDisable edit the list. Fighters without a unit are skipped, since SetStatsWithData
    // dereferences it unchecked.
    for (const Ref<Character> character : std::vector(*m_allCharacters)) {
        if (character && character->combatUnit) {
            (*character.*operation)();
        }
    }
}

void Character::PauseAll()
{
    ForAll(&Character::Pause);
}

void Character::ResumeAll()
{
    ForAll(&Character::Resume);
}

void Character::SetAllStats()
{
    ForAll(&Character::SetStatsWithData);
}

// Life cycle

void Character::Initial()
{
    // The unit comes first, as SetShield and the speed below read their stats from it. FindParts
    // must also run before the agent can be given its speed.
    combatUnit = UnitOf(this);
    SetShield();
    FindParts();
    CreateHPBar();
    SetOwnerBelow(GetNode(), this);

    // The stat counts in tenths: 35 becomes a speed of 3.5.
    movementSpeed = static_cast<float>(combatUnit->GetValue(Const::MovementSpeed)) / 10;
    if (agent) {
        agent->SetSpeed(movementSpeed);
    }
    // OnEnable adds the fighter too; AddOnce keeps it to one entry whichever runs first.
    CollectionExtensions::AddOnce(*m_allCharacters, Ref(this));
    status = Status::idle;
    if (GetNode().Name() == kDummyName) {
        EmptyDummy = this;
    }
}

void Character::FindParts()
{
    const Node& node = GetNode();
    for (const auto& particles : node.FindAllInChildren<ParticleSystem>(Search::All)) {
        if (!m_walkSmoke && Contains(particles->GetNode().Name(), "WalkSmoke")) {
            m_walkSmoke = particles;
        }
    }
    animator = node.FindInChildren<Animator>();
    bodyCollider = node.FindInChildren<CapsuleCollider>();
    agent = node.Find<NavAgent>();
    behaviorTree = node.Find<BehaviorTree>();
    if (!behaviorTree) {
        return;
    }
    if (const auto* shared =
            behaviorTree->FindVariable<AISharedVariableBool>(AISharedVariableBool::CharacterVariable)) {
        // Shares the tree's own object in place of the one made by the constructor, so that flags
        // such as isMoving are the same for both. Without such a variable the constructor's object
        // stays in use.
        characterBool = shared->Value;
    }
}

void Character::CreateHPBar()
{
    if (!hpBarPrefab) {
        return;
    }
    ClonedStatsBar = hpBarPrefab->Copy().Get<HPBar>();
    ClonedStatsBar->SetActor(this);
    ClonedStatsBar->offset = m_hpBarOffset;
    ClonedStatsBar->GetNode().MakeFirstSibling();
    if (UIMainCanvas::Instance) {
        SetHPBarInCanvas();
    } else {
        // The views are initialised after the actors.
        TimerManager::Schedule(Time::Delta(), IfAlive(*this, [this] { SetHPBarInCanvas(); }));
    }
}

void Character::SetHPBarInCanvas()
{
    UIMainCanvas::Instance->SetIn(ClonedStatsBar->GetNode());
    // The fighter may have been switched off before this runs, above all when the call was
    // delayed, and its bar must not show then.
    if (!GetNode().IsActive()) {
        SetClonedHPBar(false);
    }
}

void Character::SetClonedHPBar(bool TF)
{
    if (ClonedStatsBar) {
        ClonedStatsBar->GetNode().SetActive(TF);
    }
}

void Character::OnEnable()
{
    CollectionExtensions::AddOnce(*m_allCharacters, Ref(this));
    ShowAttachments(true);
}

void Character::OnDisable()
{
    std::erase(*m_allCharacters, Ref(this));
    ShowAttachments(false);
}

void Character::ShowAttachments(bool shown)
{
    // A switched-off component on an active node is a corpse that stays, with all that hangs on it.
    if (GetNode().IsActive() != shown && !IsDoomed()) {
        return;
    }
    SetClonedHPBar(shown);
    std::erase_if(myChildObjects, std::logical_not());
    // Switching a child may run code that edits the list or destroys another child, hence the copy
    // and the second null check.
    for (const Ref<Node> child : std::vector(myChildObjects)) {
        if (child) {
            child->SetActive(shown);
        }
    }
}

void Character::OnDestroy()
{
    if (ClonedStatsBar) {
        ClonedStatsBar->GetNode().Destroy();
    }
    if (combatUnit) {
        // Buffs end while the unit is still in the container. The buff registry holds shared
        // pointers to the unit, so a buff left running would keep it alive after the fighter is
        // gone.
        Buff::BuffInstanceBase::RemoveTargetAllBuff(combatUnit);
        GameManager::Instance().CombatUnitContainer.Remove(combatUnit);
    }
}

void Character::OnDied()
{
    status = Status::dead;
    // Only a fighter that has shown a status has any to end; the ends would reset its walk and animation.
    StatusGiver(m_statusEffect).RemoveAll();
}

void Character::Revive()
{
    status = Status::idle;
}

void Character::Pause()
{
    if (m_walkSmoke) {
        m_walkSmoke->Stop();
    }
    SetAgentEnabled(false);
    pause = true;
}

void Character::Resume()
{
    if (m_walkSmoke) {
        m_walkSmoke->Play();
    }
    SetAgentEnabled(true);
    // A pause buff outlasts a general resume: the flag stays set until no such buff runs on the
    // unit.
    if (!Buff::BuffInstanceBase::Have<Buff::BuffInstance_Pause>(combatUnit)) {
        pause = false;
    }
}

// Stats

const Data::CharacterData* Character::GetSource() const
{
    // The row is looked up on first use and kept; a failed lookup is tried again on the next call.
    if (!characterData) {
        characterData = FindRow<Data::CharacterData>(dataSourceID);
    }
    return characterData;
}

const Data::CharacterData& Character::Row() const
{
    return GetSource() ? *characterData : GetRow<Data::CharacterData>(dataSourceID);
}

int Character::GetValueFromCombatUnit(std::string_view name) const
{
    return combatUnit ? combatUnit->GetValue(name) : 0;
}

void Character::SetStatsWithData()
{
    const Data::CharacterData& row = Row();
    const CombatUnit& unit = *combatUnit;
    unit.Base(Const::Attack).Set(row.Attack);
    unit.Base(Const::Defense).Set(row.Defense);
    unit.Base(Const::MovementSpeed).Set(Truncate(row.MovementSpeed));
    unit.Base(Const::AttackSpeed).Set(Truncate(row.AttackSpeed));
    // Must precede FillHealth and SetShield, which both read MaxHP.
    unit.Base(Const::MaxHP).Set(row.HP);
    FillHealth();
    // Removing the old handler first lets this method run again, as SetAllStats does, without one
    // change being handled twice.
    unit.Base(Const::HP).Unregister(*this).Register(*this, [this](int hp) { OnHpChanged(hp); });
    unit.Base(Const::Shield).Unregister(*this).Register(*this, [this](int shield) { OnShieldChanged(shield); });
    unit.Base(Const::CriticalDamage).Set(kBaseCriticalDamage);
    SetShield();
}

void Character::FillHealth()
{
    combatUnit->Base(Const::HP).Set(combatUnit->GetValue(Const::MaxHP));
}

void Character::SetShield()
{
    const int maxHP = combatUnit->GetValue(Const::MaxHP);
    // Without a value from the row's text, the shield stats stay untouched. Otherwise the starting
    // shield is also the level to which it recovers, while MaxHP serves as its upper limit.
    if (const auto shield = ShieldFromText(Row().Shield, maxHP)) {
        combatUnit->Base(Const::MaxShield).Set(maxHP);
        combatUnit->Base(Const::Shield).Set(*shield);
        combatUnit->Base(Const::ShieldRecoverMax).Set(*shield);
    }
}

void Character::OnHpChanged(int current)
{
    // A fallen fighter ignores later changes, so OnDied does not run again for further damage.
    if (IsFallen()) {
        return;
    }
    if (current <= 0 && neverDied) {
        // Refills instead of dying, and returns before the lethal value can be stored in m_lastHP.
        FillHealth();
        return;
    }
    if (current <= 0) {
        OnDied();
    } else if (current < m_lastHP) {
        // Only a drop counts as a loss: going from 80 to 65 reports 15, while healing just updates
        // m_lastHP.
        OnHpLost(m_lastHP - current);
    }
    m_lastHP = current;
}

void Character::OnHpLost(int loss)
{
    DelayShieldRecovery();
    if (m_isRecoverPotion) {
        // The potion restores a fixed amount, not a fixed level. At 50 HP with 30 to recover the
        // target is 80; a hit for 10 during the recovery lowers it to 70.
        m_healTargetValue -= loss;
    }
    if (ClonedStatsBar) {
        ClonedStatsBar->SetHeal(m_isRecoverPotion ? m_healTargetValue : 0);
    }
}

void Character::OnShieldChanged(int current)
{
    // The value -1 means that no shield has been seen yet, so the first report does not count as a
    // loss.
    if (m_lastShield != -1 && current < m_lastShield) {
        DelayShieldRecovery();
    }
    m_lastShield = current;
}

// Recovery

void Character::DelayShieldRecovery()
{
    // The stat counts in tenths of a second, so 30 means a wait of 3 seconds. Each new loss
    // restarts the wait and halts a recovery already under way.
    m_shieldTimer = static_cast<float>(combatUnit->GetValue(Const::ShieldRecoverTime)) / 10;
    m_isRecoverShield = false;
}

void Character::StartHeal()
{
    const int amount = combatUnit->GetValue(Const::PotionRecover);
    m_potionTimer = kPotionDelay;
    m_healTargetValue = combatUnit->GetValue(Const::HP) + amount;

    if (AudioManager::instance) {
        AudioManager::instance->PlayConsumePotion();
    }
    if (CombatFeedbackManager::Instance) {
        CombatFeedbackManager::Instance->CreateHealNumber(static_cast<float>(amount), Position(), GetNode());
    }
    if (ClonedStatsBar) {
        ClonedStatsBar->SetHeal(m_healTargetValue);
    }
    StatusGiver(GetStatusEffect()).Give(StatusGiver::StatusType::Heal);
}

void Character::OnLateUpdate()
{
    if (!combatUnit) {
        return;
    }
    UpdateRecovery(m_potionTimer, m_isRecoverPotion, Const::HP, Const::PotionRecover, Const::MaxHP, m_healTargetValue);
    // A shield that has dropped to 0 does not recover by itself, and its timer stands still as
    // well.
    if (combatUnit->GetValue(Const::Shield) > 0) {
        UpdateRecovery(m_shieldTimer, m_isRecoverShield, Const::Shield, Const::ShieldRecovery, Const::MaxShield,
                       combatUnit->GetValue(Const::ShieldRecoverMax));
    }
    if (ClonedStatsBar && combatUnit->GetValue(Const::HP) >= m_healTargetValue) {
        ClonedStatsBar->SetHeal(0);
    }
}

// Runs one recovery in two phases: the timer counts down, and on reaching 0 it sets the trigger;
// from then on each frame adds to the stat until the target is met. Timer and trigger are
// references, so the potion and the shield each keep their own progress.
void Character::UpdateRecovery(float& timer, bool& trigger, std::string_view addTo, std::string_view recoveryStats,
                               std::string_view maxValueStats, int targetValue)
{
    if (timer > 0) {
        timer -= Time::Delta();
        trigger |= timer <= 0;
    }
    if (!trigger) {
        return;
    }
    const int amount = Truncate(Time::Delta() * static_cast<float>(combatUnit->GetValue(recoveryStats)));
    const int maximum = combatUnit->GetValue(maxValueStats);
    // Stats are whole numbers, so a small step would truncate to nothing: 0.02 seconds at 30 a
    // second gives 0.6, cut to 0. At least 1 is therefore added each frame.
    combatUnit->Base(addTo).Add(std::max(amount, 1), maximum);
    // The target can lie above the maximum. At 90 of 100 HP with 30 to recover it is 120, and the
    // smaller of the two ends the recovery at 100.
    if (combatUnit->GetValue(addTo) >= std::min(maximum, targetValue)) {
        trigger = false;
    }
}

// Targets

void Character::OnUpdate()
{
    if (status != Status::none) {
        SetClosetEnemyWithinAttackRange(kSearchRange);
    }
}

bool Character::CanKeepTarget() const
{
    return target && target->GetValueFromCombatUnit(Const::HP) > 0 &&
           Distance(Position(), target->Position()) <= lookAtDistance;
}

void Character::ShowTargetRing(bool shown) const
{
    if (target && target->targetRing) {
        target->targetRing->SetActive(shown);
    }
}

void Character::SetClosetEnemyWithinAttackRange(float range)
{
    if (!GameManager::Instance().IsPlaying()) {
        return;
    }
    // A fighter that stands still keeps its target until that one dies or leaves lookAtDistance; a
    // moving one chooses anew each frame.
    const bool keep = !characterBool->isMoving && CanKeepTarget();
    // Comes before target is replaced, because the old target's ring can no longer be reached from
    // here afterwards.
    ShowTargetRing(keep);
    if (keep) {
        return;
    }
    target = nullptr;
    // The hero's camp searches the dungeon's enemies, whereas other camps can only target the
    // hero.
    if (Row().Camp == kHeroCamp) {
        SetCloestEnemyWithAi(range);
    } else if (Hero::Instance && Distance(Position(), Hero::Instance->Position()) <= range) {
        target = Hero::Instance;
    }
}

void Character::SetCloestEnemyWithAi(float range)
{
    if (!DungeonManager::instance || DungeonManager::instance->enemies.empty() || CanKeepTarget()) {
        return;
    }
    auto& enemies = DungeonManager::instance->enemies;
    // Only the active dead are removed here. Null and switched-off entries stay in the list, and
    // the loop below skips them.
    std::erase_if(enemies, [](const Ref<Enemy>& enemy) {
        return enemy && enemy->GetNode().IsActive() && enemy->status == Status::dead;
    });

    Ref<Enemy> nearest;
    // Starting at range means that an enemy must be nearer than that to be chosen at all. On equal
    // lengths the earlier enemy in the list stays.
    float shortest = range;
    for (const Ref<Enemy>& enemy : enemies) {
        if (!enemy || !enemy->GetNode().IsActive()) {
            continue;
        }
        if (const float length = CharacterUltility::CalculatePath(*this, enemy->Position(), shortest);
            length < shortest) {
            shortest = length;
            nearest = enemy;
        }
    }
    // The search range may exceed lookAtDistance: with 20 and 10, an enemy at a path length of 12
    // is found but not targeted.
    target = shortest <= lookAtDistance ? nearest : nullptr;
    ShowTargetRing(true);
}

void Character::LookAtClosestEnemy(float range, float rotSpeed)
{
    if (status != Status::dead && target &&
        Distance(Position(), target->Position()) < std::max(range, lookAtDistance)) {
        RotateToward(Flat(target->Position() - Position()), rotSpeed);
    }
}

// Movement

void Character::RotateToward(const Vec3& dir, float rotSpeed)
{
    // Turns by at most rotSpeed times the frame time, so a full turn takes several calls.
    GetNode().Face(RotateTowards(GetNode().Forward(), dir, Time::Delta() * rotSpeed));
}

void Character::StopMoving()
{
    characterBool->isMoving = false;
}

void Character::SetAgentEnabled(bool enabled)
{
    if (agent) {
        agent->SetEnabled(enabled);
    }
}

void Character::KnockBack(const Vec3& originPos, const Vec3& targetPos)
{
    if (!knockbackable || Distance(originPos, targetPos) <= kShortestKnockBack) {
        return;
    }
    OnStartKnockBack();
    Vec3 end = targetPos;
    if (const auto wall = Navigation::Raycast(originPos, targetPos)) {
        // Already against the wall, there is no room to slide. The end is reported at once, so
        // that OnStartKnockBack still gets its counterpart.
        if (Distance(Position(), *wall) <= kShortestKnockBack) {
            OnKnockBackEnded();
            return;
        }
        // Moves the end to a walkable point near the wall, or keeps the wall point when there is
        // none.
        end = Navigation::Nearest(*wall, 1).value_or(*wall);
    }

    Tween::Move(GetNode(), end, kKnockBackTime).OnComplete(*this, [this] {
        if (agent) {
            agent->SetAngularSpeed(kFreeAngularSpeed);
        }
        pause = false;
    });
    if (agent) {
        agent->SetDestination(end);
        // With no angular speed the agent does not turn the fighter during the slide; the tween's
        // completion gives it back.
        agent->SetAngularSpeed(0);
    }
    pause = true;
    // At 0.15 seconds the knock-back counts as ended, while pause lasts until the tween completes
    // at 0.2.
    CallAfter(kKnockBackHold, [this] { OnKnockBackEnded(); });
}

void Character::AddCollisionSize(float add)
{
    constexpr float kSmallest = 0.05F;
    constexpr float kWidestAgent = 0.5F;
    constexpr float kWidestBody = 0.25F;
    if (agent) {
        // A negative add shrinks the radius, and the limits hold either way: an agent of 0.4 given
        // 0.3 more stops at 0.5, a body of 0.2 at 0.25.
        agent->SetRadius(std::clamp(agent->Radius() + add, kSmallest, kWidestAgent));
    }
    if (bodyCollider) {
        bodyCollider->SetRadius(std::clamp(bodyCollider->Radius() + add, kSmallest, kWidestBody));
    }
}

bool Character::IsHit(std::string_view layer, const Vec3& direction, Vec3& hitPosition) const
{
    constexpr float kFoothold = 0.2F;
    // The ray starts one unit behind the fighter, so an obstacle that it already touches is still
    // hit from outside.
    const auto hit =
        Physics::Raycast(Position() - GetNode().Forward(), direction, kRayLength, LayerMask::Named({layer}));
    if (!hit) {
        hitPosition = Position();
        return false;
    }
    const auto ground = Navigation::Nearest(hit->point, kFoothold);
    hitPosition = ground.value_or(hit->point);
    // True only for a hit with no walkable ground within 0.2 of it. Near such ground the result is
    // false, yet hitPosition holds that ground point; without a hit it holds the fighter's own
    // position.
    return !ground;
}

bool Character::IsRayHitWall(const Vec3& direction, Vec3& hitPosition) const
{
    return IsHit("World", direction, hitPosition);
}

bool Character::IsHitObject(const Vec3& direction, Vec3& hitPosition) const
{
    // The second layer is tested only if the first gives false, and then overwrites hitPosition.
    return IsHit("Default", direction, hitPosition) || IsHit("TransparemtWall", direction, hitPosition);
}

bool Character::IsRayHitEnemy(const Vec3& direction, Ref<Character>& enemy) const
{
    const auto hit = Physics::Raycast(Position(), direction, kRayLength);
    // Only the first collider on the ray counts, so anything standing in front of an enemy hides
    // it.
    enemy = hit ? hit->collider->GetNode().Find<Enemy>() : nullptr;
    return static_cast<bool>(enemy);
}

int Character::NavMeshCornerPoint(const Vec3& position) const
{
    const NavPath path = Navigation::FindPath(Position(), position);
    // An incomplete path gives -1, which tells an unreachable point from one with few corners.
    return path.complete ? Count(path.corners) : -1;
}

// Looks

Ref<StatusEffect> Character::GetStatusEffect() const
{
    // Searched for until found, then kept for later calls.
    if (!m_statusEffect) {
        m_statusEffect = GetNode().FindInChildren<StatusEffect>();
    }
    return m_statusEffect;
}

void Character::ShowWalkingSpeed()
{
    if (animator && agent) {
        // A speed of 3 gives 2, twice the pace at which the clip was set to match the ground.
        animator->SetFloat(anim_movementSpeed, Length(agent->Velocity()) / kWalkClipSpeed);
    }
}

void Character::SetAttackAnimationSpeed()
{
    const auto attackSpeed = static_cast<float>(GetValueFromCombatUnit(Const::AttackSpeed));
    // An attack speed of 0 plays at normal pace and every 100 points add a quarter: 40 gives 1.1.
    animator->SetFloat(anim_attackAnimSpeed, 1 + attackSpeed / 100 * 0.25F);
}

void Character::SetMaterialColor(std::string_view property, const Color& color)
{
    for (const Ref<Visual>& renderer : renderers) {
        if (renderer && renderer->GetMaterial().Has(property)) {
            renderer->OwnMaterial()->SetColor(property, color);
        }
    }
}

void Character::SetTintColor(const Color& c)
{
    // After a lethal change m_lastHP is 0 or less, so later tints leave the dead fighter's colours
    // alone.
    if (m_lastHP > 0) {
        SetMaterialColor(tintColor, c);
    }
}

void Character::SetBaseTintColor(const Color& c)
{
    if (m_lastHP > 0) {
        SetMaterialColor(baseTint, c);
    }
}

Color Character::GetCurEmissiveColor() const
{
    // The first renderer with the property speaks for all of them, since SetMaterialColor gives
    // every such renderer the same colour. Black is the answer when none has it.
    for (const Ref<Visual>& renderer : renderers) {
        if (renderer && renderer->GetMaterial().Has(emissiveColor)) {
            return renderer->GetMaterial().GetColor(emissiveColor);
        }
    }
    return kBlack;
}

void Character::SetCurEmissiveColor(const Color& color)
{
    SetMaterialColor(emissiveColor, color);
}

void Character::DoEmissive(const Color& to, const Color& back, float toTime, float backTime)
{
    const auto fade = [this](const Color& color, float seconds) {
        return Tween::Property(*this, &Character::GetCurEmissiveColor, &Character::SetCurEmissiveColor, color, seconds);
    };
    const Tween first = fade(to, toTime);
    // The fade back is chained to the first, so the whole effect takes toTime plus backTime.
    first.Then(fade(back, backTime));
}

} // namespace ProjectVQ
