/*
 * Runs the player's fighter: taking over as the current hero, rebuilding stats, steering,
 * attacking, portals, death and revival. Input calls set flags in characterBool and parameters on
 * the animator. The late update clears the flags of a dash, spell or block once the animator is
 * back in its default state, so the flags and the animation have to stay in step. Stats live in
 * combatUnit, where runes and the level add temporary entries that a reset removes and adds again.
 * The level record is a cached copy, which is saved when experience is gained.
 */
#include "game/combat/characters/hero.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/camera/virtual_camera.h"
#include "engine/device/haptics.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "game/cloudsave/write_to_db_manager.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/animation_names.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/fighter_rules.h"
#include "game/combat/controls/input_controller.h"
#include "game/combat/controls/skill.h"
#include "game/combat/controls/skill_indicator_view_handler.h"
#include "game/combat/feedback/camera_controller.h"
#include "game/combat/feedback/combat_logger.h"
#include "game/combat/items/weapon.h"
#include "game/core/data/save_data.h"
#include "game/core/game_properties.h"
#include "game/core/startup/game_mananger.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/progression/equipment/equipment_view_ui.h"
#include "game/progression/heroes/experience_bar.h"
#include "game/progression/runes/rune_equiper.h"
#include "game/ui/hud/hp_bar.h"
#include "game/ui/hud/skill_button_view_manager.h"
#include "game/ui/menu_manager.h"
#include "game/ui/settings/audio_manager.h"
#include "game/ui/toasts/hint_view.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "services/analytics.h"

using namespace engine;

ENGINE_REGISTER(IceMage);

namespace ProjectVQ {

namespace {

constexpr float kSpeedPerMetre = 25; ///< Points of "MovementSpeed" for a metre a second.
constexpr float kRunClipSpeed = 7.5F;
constexpr float kSteeringTurn = 50; ///< Radians a second.
constexpr float kAimingTurn = 20;
constexpr float kMeshSearchRadius = 5;
constexpr int kUsualAvoidancePriority = 50;
constexpr float kArrowReach = 3; ///< Metres ahead at full tilt.
constexpr float kArrowHeight = 0.05F;
constexpr double kManaInterval = 0.05;
constexpr float kGameOverDelay = 2;
constexpr float kPetScatter = 0.5F;

void Show(const Ref<Node>& node, bool shown)
{
    if (node) {
        node->SetActive(shown);
    }
}

void Play(const Ref<ParticleSystem>& effect)
{
    if (effect) {
        effect->Play();
    }
}

// A level without a row gives nothing, which is what ends the loop in SpendExperience.
std::optional<int> RequiredExperience(int level)
{
    const auto* row = FindRow<Data::ExpData>(level);
    return row ? std::optional(row->Require) : std::nullopt;
}

void ShowExperience(int level, int exp)
{
    if (const auto bar = GetView<ExperienceBar>()) {
        bar->Show(level, exp);
    }
}

/// An offset on the ground that the player sees as so many metres to the right and upward.
Vec3 OnScreenOffset(float right, float up)
{
    // Both camera axes are laid flat on the ground, so that the offset follows the screen
    // whichever way the camera is turned and adds no height.
    const Node& camera = CameraController::instance->topDownCam->GetNode();
    return Flat(camera.Right()) * right + Flat(camera.Up()) * up;
}

void StopEveryEnemy()
{
    for (const Ref<Enemy>& enemy : Scenes::FindAll<Enemy>()) {
        if (enemy->agent) {
            enemy->agent->Stop();
        }
    }
}

void ReportDefeat()
{
    using GameProperties::zoneStages;
    const int cleared = DungeonManager::instance->doneDungeonTimes;
    // Zone and stage both count from 1: with 10 stages to a zone, 23 cleared dungeons are reported
    // as "Level:3-4:Lose".
    const std::string event = fmt::format("Level:{}-{}:Lose", cleared / zoneStages + 1, cleared % zoneStages + 1);
    services::DesignAnalytics().Send(event);
    services::BackendAnalytics().Send(event);
}

} // namespace

ENGINE_REGISTER(Hero);

void Hero::Describe(Type<Hero>& type)
{
    type.Extends<Character>();
    type.Field("characterViewHandler", &Hero::characterViewHandler);
    type.Field("mainHandSkillButtonView", &Hero::mainHandSkillButtonView);
    type.Field("offHandSkillButtonView", &Hero::offHandSkillButtonView);
    type.Field("bodyRenderer", &Hero::bodyRenderer);
    type.Field("arrow", &Hero::arrow);
    type.Field("ring", &Hero::ring);
    type.Field("walkSmokePFX", &Hero::walkSmokePFX);
    type.Field("miniMapRing", &Hero::miniMapRing);
    type.Field("GoldPickUpPFX", &Hero::GoldPickUpPFX);
    type.Field("levelUpPFX", &Hero::levelUpPFX);
    type.Field("portalPFX", &Hero::portalPFX);
    type.Field("dashPFX", &Hero::dashPFX);
}

// Becoming the current hero

void Hero::Initial()
{
    // An inactive hero must not claim Instance, so it is left uninitialised.
    if (!GetNode().IsActive()) {
        return;
    }
    Haptics::SetEnabled(false);
    Instance = this;
    Character::Initial();
    GetNode().KeepAcrossLoads();
    ShowMana();
}

// The order matters. Items come off while Instance still names the previous hero, and go back on
// after Instance, the buttons and the rebuilt stats belong to this one.
void Hero::ChangeInstanceToThis()
{
    const auto equipment = GetView<EquipmentViewUI>();
    equipment->UnEquipAll();

    Instance = this;
    const auto buttons = SkillButtonViewManager::instance;
    mainHandSkillButtonView = buttons->GetSkillButtonView(SkillButton::SkillButtonType::mainHand);
    offHandSkillButtonView = buttons->GetSkillButtonView(SkillButton::SkillButtonType::offHand);
    InputController::instance->m_Controllable = RefTo<IControllable>(*this);
    CameraController::instance->SetToFollow(GetNode());

    GameManager::Instance().Initial(*this);
    SetStatsWithData();
    ResetPartsWithCurrentHeroInstance();
    equipment->ReequipAll();

    if (HeroHPText::Instance) {
        HeroHPText::Instance->target = GetNode();
    }
    // The agent is told to start from where the hero stands now.
    agent->Warp(Position());
}

// Starts from no temporary stats, then adds those of the runes and the level. Health is filled
// after both, since they may change the maximum, and OnPartsReset comes last so that its listeners
// add to finished stats.
void Hero::ResetPartsWithCurrentHeroInstance()
{
    // Dropping the copy makes the next HeroLevelDataCache call read the record again. Pointers
    // taken from the old copy must not be kept beyond this point.
    m_heroLevelDataCache.reset();
    combatUnit->RemoveAllTempStats();

    GameMananger& game = GameMananger::Instance();
    game.ResetPartsWithCurrentHeroInstance();
    for (int index = 0; index < Record().GetEquipedRuneCount(); ++index) {
        game.Equiper->SimpleAddStatsWithRune(Record().GetEquipedRuneCopyByIndex(index));
    }
    game.Player->NewEquipment.clear();
    game.Player->NewRunes.clear();

    RefreshLevelStats();
    FillHealth();
    RefillItem();
    OnPartsReset->Raise(*this);
}

void Hero::RefillItem()
{
    combatUnit->Base(Const::PotionCount).Set(0);
}

// Level and mana

Data::DBData::HeroLevelData* Hero::HeroLevelDataCache()
{
    if (!m_heroLevelDataCache) {
        // Its own record, not the one that the record names as current: right after a switch that is still the
        // hero that was replaced, whose points would otherwise be lent to this one.
        m_heroLevelDataCache = Record().GetHeroLevelCopyData(dataSourceID, GameMananger::Instance().Mode());
    }
    return m_heroLevelDataCache ? &*m_heroLevelDataCache : nullptr;
}

void Hero::RefreshLevelStats()
{
    // The exchange empties the list before new ids are collected, so repeated calls replace the
    // level's stats instead of stacking them.
    for (const std::string& uid : std::exchange(m_levelAbis, {})) {
        combatUnit->RemoveTempStatsByUID(uid);
    }
    if (const auto* record = HeroLevelDataCache()) {
        for (const Data::AbilityInstance& stat : record->LevelStatsDatas) {
            const auto& ability = GetRow<Data::AbilityData>(stat.AbilitySourceID);
            m_levelAbis.push_back(combatUnit->AddTempStats(ability.Type, stat.GetTotal()));
        }
    }
}

void Hero::AddExperience(int value)
{
    auto* record = HeroLevelDataCache();
    if (!record) {
        Log::Error("GetCurrentHeroLevelDataCopy == null");
        return;
    }
    // At the top level the bar is still refreshed, but nothing is added to the record or to the
    // dungeon's tally.
    if (record->Level >= kMaxHeroLevel) {
        ShowExperience(record->Level, record->Exp);
        return;
    }
    if (DungeonManager::instance) {
        DungeonManager::instance->dungeonFormation.expGet += value;
    }

    const LevelProgress reached = SpendExperience({record->Level, record->Exp + value}, RequiredExperience);
    record->Exp = reached.exp;
    // Levels are stepped through one at a time so that each gets its own hint: going from 3 to 5
    // announces 4 and then 5.
    while (record->Level < reached.level) {
        ++record->Level;
        if (HintView::instance) {
            HintView::instance->PlayLevelUpHint("HintView_LevelUp", record->Level);
        }
        Play(levelUpPFX);
    }
    ShowExperience(record->Level, record->Exp);
    // Saved on every gain, not just on a new level, because the remainder within the level changes
    // as well.
    WriteToDBManager::instance->WriteLevelInfo(dataSourceID, record->Mode, record->Exp, record->Level);
    CombatLogger::Log({CombatLogger::CombatLog::LogType::GainExp, {std::to_string(value)}});
}

void Hero::SetMana(float f)
{
    // The amount is cut to a whole number first, so a gain of 3.5 adds 3.
    combatUnit->Base(Const::Mana).Add(Truncate(f), combatUnit->GetValue(Const::MaxMana), 0);
    ShowMana();
}

void Hero::ShowMana() const
{
    if (ClonedStatsBar) {
        ClonedStatsBar->SetMana(combatUnit->Base(Const::Mana).Value());
    }
}

// Gives at most one portion per call, so frames longer than the interval are not made up for. A
// GainMana of 25 makes 25 / 10 + 1 = 3.5, of which SetMana adds 3; a GainMana of 0 still gives 1.
void Hero::ChargeMana()
{
    if (Time::Now() > lastChargeManaTime + kManaInterval) {
        lastChargeManaTime = Time::Now();
        SetMana(static_cast<float>(combatUnit->GetValue(Const::GainMana)) / 10 + 1);
    }
}

// Each frame

void Hero::OnUpdate()
{
    if (status != Status::none) {
        // AttackRange is in tenths of a metre, so 25 searches 2.5 metres around. Without a main
        // hand the general search range applies.
        SetClosetEnemyWithinAttackRange(mainHand ? static_cast<float>(mainHand->Row().AttackRange) * 0.1F
                                                 : kSearchRange);
    }
}

void Hero::OnLateUpdate()
{
    if (status == Status::dead || !combatUnit) {
        return;
    }
    Character::OnLateUpdate();
    ChargeMana();
    // The default state is the sign that a dash, cast or block has played out. Code that starts
    // such an action must leave this state, or its flags are cleared in the same frame.
    if (animator && animator->IsInState(defaultState)) {
        EndFinishedActions();
    }
    if (ClonedStatsBar) {
        ClonedStatsBar->GetNode().MakeLastSibling();
    }
    // Cleared at the very end, so that a tap can be seen by what runs earlier in the frame.
    characterBool->isTap = false;
}

void Hero::EndFinishedActions()
{
    // The exchange makes the end of a dash run once, although this method is called in each frame
    // spent in the default state.
    if (std::exchange(characterBool->isDashing, false)) {
        StopMoving();
        agent->SetAvoidancePriority(kUsualAvoidancePriority);
    }
    // Ends a cast once it has reached its end point. Clearing the points also lifts the hold that
    // IsRooted reads from spellPrepPoint.
    if (characterBool->spellEndPoint) {
        animator->SetBool(Anim::kCasting, false);
        ClearSpellPoints();
        if (TutorialManager::instance) {
            TutorialManager::instance->EndCastTutorial();
        }
    }
    characterBool->isBlocking = false;
}

void Hero::ClearSpellPoints()
{
    AIVariableBool& flags = *characterBool;
    flags.spellPrepPoint = flags.spellStartPoint = flags.spellCastPoint = flags.spellEndPoint = false;
}

// Steering

void Hero::Drag(const Vec3& freeDir)
{
    if (!m_dragable) {
        return;
    }
    Show(ring, false);
    ShowArrow(Length(freeDir), Length(freeDir) * 2);
    // Steering takes precedence over attacking; Attack sets this again when the touch ends.
    animator->SetBool(Anim::kIsNormalAttack, false);
    FreeMove(freeDir);
}

void Hero::DraggingDuringSkill(const Vec3& freeDir)
{
    Show(ring, false);
    characterBool->isHeld = false;
    characterBool->isDragingAfterHeld = true;
    // A weapon with a preparation keeps its spell points and is aimed by the drag. For others the
    // points are cleared, so the main hand's skill no longer roots the hero and the drag can move
    // it.
    if (mainHand && mainHand->havePreparation) {
        LookAtDirection(freeDir);
    } else {
        ClearSpellPoints();
    }
    ShowArrow(Length(freeDir), 1 + Length(freeDir));
    FreeMove(freeDir);
}

// Takes one step of steering, where the length of `dir` is the tilt of the stick. Expects to be
// called for each frame of a drag, since the step covers just the frame's time.
void Hero::FreeMove(const Vec3& dir)
{
    if (status == Status::dead || !animator || pause) {
        return;
    }
    if (SkillIndicatorViewHandler::instance) {
        SkillIndicatorViewHandler::instance->GetNode().SetPosition(Position());
    }
    // 125 points make 5 metres a second, for which the run clip plays at 5 / 7.5 + 0.25, or about
    // 0.92.
    movementSpeed = static_cast<float>(combatUnit->GetValue(Const::MovementSpeed)) / kSpeedPerMetre;
    agent->SetSpeed(movementSpeed * Length(dir));
    MoveStateMutiplier = 1;
    // A zero direction has no heading to turn to. This comes after the speed is set, so a rooted
    // hero still has its agent's speed updated.
    if (Length(dir) == 0 || IsRooted()) {
        return;
    }

    animator->Play(defaultState);
    animator->SetFloat(anim_movementAnimSpeed, movementSpeed / kRunClipSpeed + 0.25F);
    animator->SetFloat(anim_movementSpeed, 1);
    RotateToward(dir, kSteeringTurn);
    // Off the mesh the agent is put on the nearest point within 5 metres, or where the hero stands
    // when there is none, before it is asked to move.
    if (!agent->IsOnMesh()) {
        agent->Warp(Navigation::Nearest(Position(), kMeshSearchRadius).value_or(Position()));
    }
    // The step goes where the hero faces after turning, not straight along `dir`, so a sharp
    // change of direction is walked as a curve.
    agent->Move(GetNode().Forward() * Time::Delta() * movementSpeed);
    characterBool->isMoving = true;
}

bool Hero::IsRooted() const
{
    // The main hand roots the hero just while its skill is being prepared, and not at all if the
    // skill allows moving. An off-hand cast roots it without that exception.
    const bool skillHolds = characterBool->spellPrepPoint && mainHand && mainHand->skill && !mainHand->skill->canMove;
    return skillHolds || (offHand && offHand->castingOffhand);
}

void Hero::StopMoving()
{
    Character::StopMoving();
    MoveStateMutiplier = 0;
    // Parameters and triggers are touched only on an animator that is enabled and has a
    // controller.
    if (CanAnimate()) {
        animator->SetTrigger(anim_ExitToDefaultTrigger);
        for (const char* parameter : {anim_movementSpeed, anim_x, anim_y}) {
            animator->SetFloat(parameter, 0);
        }
    }
}

bool Hero::CanAnimate() const
{
    return animator && animator->IsActiveAndEnabled() && animator->Controller();
}

// Ends a touch. During a spell's preparation nothing changes here, not even the flags. During a
// cast or a dash the touch is noted as released, but the arrow stays and neither attacking nor
// stopping follows, so that the action can finish.
void Hero::MouseUp()
{
    AIVariableBool& flags = *characterBool;
    if (flags.spellPrepPoint) {
        return;
    }
    Show(ring, false);
    flags.isDragingAfterHeld = flags.isHeld = false;
    flags.isMouseUp = true;
    if (CanAnimate()) {
        animator->SetTrigger(Anim::kMouseUp);
    }
    if (flags.spellCastPoint || flags.isDashing) {
        return;
    }
    Show(arrow, false);
    // Decides on the attack before StopMoving sends the animator back to its default state.
    Attack();
    StopMoving();
}

void Hero::MouseDown()
{
    Show(ring, true);
    characterBool->isMouseUp = false;
    animator->SetTrigger(anim_DefaultStateTrigger);
    // A release trigger that was not used up yet would otherwise act on the new touch at once.
    animator->ResetTrigger(Anim::kMouseUp);
}

void Hero::Hold()
{
    if (status != Status::dead) {
        ShowArrow(0, 2);
        characterBool->isMouseUp = false;
    }
}

void Hero::Swipe(const Vec2& dir)
{
    // A second swipe during a dash is ignored. The flag is taken back by EndFinishedActions, when
    // the animator has returned to the default state.
    if (std::exchange(characterBool->isDashing, true)) {
        return;
    }
    characterBool->isMoving = false;
    currentSwipeDirection = OnScreenOffset(dir.x, dir.y);
    GetNode().Face(currentSwipeDirection);
    animator->SetFloat(anim_movementSpeed, 0);
    animator->Play(Anim::kDash, 0, 0);
    // Layer 1 is sent to its empty state so that it does not play over the dash.
    animator->Play(Anim::kNone, 1, 0);
    Play(dashPFX);
}

void Hero::ShowArrow(float tilt, float size)
{
    if (arrow) {
        arrow->SetActive(true);
        // The offset is local, so the arrow lies ahead of the hero: a tilt of 0.5 puts it 1.5
        // metres in front.
        arrow->SetLocalPosition({0, kArrowHeight, tilt * kArrowReach});
        arrow->SetLocalScale(Vec3(size));
    }
}

void Hero::LookAtDirection(const Vec3& dir)
{
    RotateToward(dir, kAimingTurn);
}

Vec3 Hero::RelativeDirection(const Vec3& dir) const
{
    return Position() + OnScreenOffset(dir.x, dir.z);
}

float Hero::GetAngle(const Vec3& checkTo) const
{
    return Angle(Flat(GetNode().Forward()), Flat(checkTo - Position()));
}

bool Hero::ForwardFacingWithinAngle(float within) const
{
    return target && SignedAngle(GetNode().Forward(), target->Position() - Position(), kUp) < within;
}

// Attacking

void Hero::Attack()
{
    // Returning here leaves the animator's attack parameter as it was.
    if (!m_attackable || characterBool->isCastingOffHand || !mainHand) {
        return;
    }
    // The gap is in metres and AttackRange in tenths of them: a range of 25 reaches gaps below 2.5
    // metres. The target is checked first, because the distance without one is 0 and would count
    // as in reach.
    const bool inReach = target && target->status != Status::dead &&
                         AttackTargetDistance() * 10 < static_cast<float>(mainHand->Row().AttackRange);
    // The speed is left alone while a hit is under way, so that a swing does not change pace
    // midway.
    if (inReach && !characterBool->isHittingEnemy) {
        const auto haste = static_cast<float>(combatUnit->GetValue(Const::AttackSpeed));
        const auto frenzy =
            static_cast<float>(combatUnit->GetValue(Const::FrenzyStack) * combatUnit->GetValue(Const::Frenzy));
        // The two bonuses multiply: an AttackSpeed of 100 gives 1.5, and 5 stacks of a Frenzy of 8
        // give 1.2, together 1.8.
        animator->SetFloat(anim_attackAnimSpeed, (1 + haste / 200) * (1 + frenzy / 200));
    }
    // Set in either case, so the attack is also switched off when the target dies or moves out of
    // reach.
    animator->SetBool(Anim::kIsNormalAttack, inReach);
}

float Hero::AttackTargetDistance() const
{
    if (!target) {
        return 0;
    }
    const float radii = target->bodyCollider->Radius() + bodyCollider->Radius();
    // Centres 3 metres apart with radii of 0.5 and 0.6 leave a gap of 1.9. Overlapping bodies
    // count as 0, not as a negative gap.
    return std::max(Distance(Position(), target->Position()) - radii, 0.0F);
}

void Hero::StartMainHandSkill()
{
    if (!mainHand) {
        HintView::instance->PlayHint("HintView_NoMainWeapon");
    }
}

// Pick-ups and portals

void Hero::ShowGetGold(int amount)
{
    if (ClonedStatsBar) {
        ClonedStatsBar->ShowGetGold(amount);
    }
    DungeonManager::instance->dungeonFormation.goldGet += amount;
    PlayPickUp();
}

void Hero::ShowAddTime(int amount)
{
    if (ClonedStatsBar) {
        ClonedStatsBar->ShowAddTime(amount);
    }
    PlayPickUp();
}

void Hero::PlayPickUp()
{
    Play(GoldPickUpPFX);
    if (AudioManager::instance) {
        AudioManager::instance->PlayGoldPickUp();
    }
}

void Hero::EnterPortal()
{
    Play(portalPFX);
    // Hides the renderers and the health bar but keeps the node active, so its updates go on until
    // ExitPortal shows it again.
    ShowBody(false);
}

void Hero::ExitPortal()
{
    Play(portalPFX);
    if (AudioManager::instance) {
        AudioManager::instance->PlayExitPortal();
    }
    ShowBody(true);
    // Pets are brought along, since the hero may come out far from where they were.
    for (const Ref<Weapon>& pet : allPet) {
        FetchPet(pet->GetNode(), kPetScatter);
    }
}

void Hero::ShowBody(bool shown)
{
    SetClonedHPBar(shown);
    for (const Ref<Visual>& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(shown);
        }
    }
}

void Hero::FetchPet(Node& pet, float scatter) const
{
    const float x = Random().Float(-scatter, scatter);
    const float z = Random().Float(-scatter, scatter);
    pet.SetActive(false);
    pet.SetPosition(Position() + Vec3(x, 0, z));
    // The callback holds a plain reference to the pet, and IfAlive keeps it from running if the
    // pet is destroyed before the timer fires.
    TimerManager::Schedule(Time::Delta(), IfAlive(pet, [&pet] { pet.SetActive(true); }));
}

// Death

void Hero::OnDied()
{
    // At tutorial step 0 the whole handling of death is skipped, including that of Character.
    const bool inTutorial = Record().Tutorial() == 0;
    if (!animator || inTutorial) {
        return;
    }
    Character::OnDied();
    GetView<EquipmentViewUI>()->UnEquipAll();
    if (offHand && offHandSkillButtonView) {
        offHandSkillButtonView->SkillButtonUp();
    }
    if (mainHand && mainHandSkillButtonView) {
        mainHandSkillButtonView->SkillButtonUp();
    }
    PlayDeath();
    TimerManager::Schedule(kGameOverDelay, [] {
        // The player may have left through the pause view meanwhile.
        if (*DungeonManager::IsInDungeon) {
            MenuManager::instance->SetGameOverView(true);
        }
    });
    // Happens at once, while the game over view waits for its delay.
    StopEveryEnemy();
    characterBool->ResetAll();
    // Has to follow ResetAll, so that the reset cannot wipe it.
    characterBool->hadDied = true;
    ReportDefeat();
}

// Hands the movement to the death clip: the agent is switched off and root motion on. Revive has
// to undo both.
void Hero::PlayDeath()
{
    SetAgentEnabled(false);
    animator->SetTrigger(Anim::kMouseUp);
    animator->SetBool(Anim::kIsNormalAttack, false);
    animator->SetApplyRootMotion(true);
    animator->Play(anim_Die);
    if (animator->LayerCount() > 2) {
        // Empties layer 1, so that an action on it does not play over the death.
        animator->Play(Anim::kNone, 1);
    }
}

void Hero::Revive()
{
    Character::Revive();
    pause = false;
    SetAgentEnabled(true);
    animator->SetApplyRootMotion(false);
    // Root motion may have moved and turned the model away from the hero's node, so both are put
    // back to zero.
    animator->GetNode().SetLocalPosition({});
    animator->GetNode().SetLocalRotation({});
    animator->Play(defaultState, 0, 0);
    // Items may raise the maximum, so they go on first.
    GetView<EquipmentViewUI>()->ReequipAll();
    FillHealth();
}

} // namespace ProjectVQ
