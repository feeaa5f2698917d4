/*
 * Runs buffs and special abilities on a knight and a foe, with the assets written inline as YAML.
 * Simulated time then advances in steps, and stats, agents and node counts are read back between
 * them. The ability tests extend the buff fixture: an ability is registered on a unit, the knight
 * strikes one blow, and a counter stat on both fighters shows whom it reached. Stats outlive a
 * loop's case, so the loops and helpers reset them.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/combat/abilities/special_ability_command_container.h"
#include "game/combat/buffs/buff_ticker.h"
#include "game/combat/projectiles/bullet_base.h"
#include "tests/game/combat/arena_test.h"

namespace {

using namespace engine;
using namespace ProjectVQ;
using Buff::BuffInstanceBase;
using Data::SpecialAbilityCommand::SpecialAbilityCommandContainer;

class Buffs : public tests::ArenaTest {
protected:
    // An unnamed asset gets a fresh name from the counter (asset1, asset2 and so on), so equal
    // YAML still makes separate assets. Pass a name when the test must look the buff up later.
    template <class T>
    std::shared_ptr<T> Make(const std::string& yaml, std::string name = {})
    {
        name = name.empty() ? fmt::format("asset{}", ++m_assets) : name;
        Content::AddFile(name + ".yaml", yaml);
        return Content::Load<T>(name);
    }

    void Give(const std::string& yaml, float seconds)
    {
        Make<Buff::BuffBase>(yaml)->Start(knight.combatUnit, foe.combatUnit, seconds);
    }

    static std::string StatBuff(std::string_view fields, float amount)
    {
        return fmt::format("Buff_AddStats: {{{}, valueContainer: {{calculators: [Calculator_Const: {}]}}}}", fields,
                           amount);
    }

    Character& knight = Friend();
    Character& foe = Foe();

private:
    int m_assets = 0;
};

TEST_F(Buffs, CalculatorsWorkFromLeftToRight)
{
    Grant(foe, Const::HP, 5);
    Random().ScriptFloats({4});
    // Steps apply in the order written, without precedence: 2 + 3 is 5, times 4 is 20, where
    // multiplying first would give 14. Dividing by a Luck of zero gives 0. The case ending in
    // Calculator_Minus must stay directly before Calculator_Const: 7, whose result depends on it.
    const std::pair<std::string, float> cases[] = {
        {"", 0},
        {"Calculator_Const: 2, Calculator_Add: {}, Calculator_Const: 3, Calculator_Mutiply: {}, Calculator_Const: 4",
         20},
        {"Calculator_Const: 10, Calcualtor_Divide: {}, Calculator_Const: 4", 2.5F},
        {"Calculator_Const: 10, Calcualtor_Divide: {}, Calculator_GetStats: {tag: Luck, baseOnly: true}", 0},
        {"Calculator_GetStats: HP, Calculator_Minus: {}, Calculator_GetStats: {tag: HP, baseOnly: true}", 5},
        {"Calculator_GetStats: {tag: Attack, fromAttacker: true}, Calculator_Minus: {}", 100},
        {"Calculator_Const: 7", -7}, // The operator that ended the last one was still pending.
        {"Calculator_Const: 5, Calculator_Add: {}, "
         "Calculator_Random: {min: {Calculator_Const: 1}, max: {Calculator_Const: 3}}",
         4},
    };
    for (const auto& [steps, result] : cases) {
        const auto sum = Make<Calculator::CalculatorContainer>("CalculatorContainer: {calculators: [" + steps + "]}");
        EXPECT_EQ(sum->Process(*knight.combatUnit, *foe.combatUnit), result) << steps;
    }
}

// A 2.5 s buff with a gap of 1 s acts at the start, at 1 s and at 2 s, so three amounts are in by
// the check at 2.2 s. The check at 4.2 s comes after its end.
TEST_F(Buffs, AStatBuffActsAtOnceAndOnEveryTick)
{
    struct Case {
        std::string fields;
        float amount;
        int afterTwoTicks;
        int afterTheEnd;
    };
    // Amounts become whole numbers: 2.7 counts as 2 and gives 6, but 0.3 counts as 1 and -0.3 as
    // -1, so a small amount still acts. The cap stops a lasting buff at 50 instead of 60, yet lets
    // a temporary one reach 60. The last two cases hold a single 5 instead of piling up 15, and
    // differ in whether it remains afterwards.
    const Case cases[] = {
        {"isTemp: true", 0.3F, 3, 0},
        {"isTemp: false", -0.3F, -3, -3},
        {"isTemp: false", 2.7F, 6, 6},
        {"maxValueTag: Attack", 20, 50, 50},
        {"isTemp: true, maxValueTag: Attack", 20, 60, 0},
        {"isTemp: true, removeBeforeTick: true", 5, 5, 0},
        {"overrideTempOnTick: true", 5, 5, 5},
    };
    for (const auto& [fields, amount, afterTwoTicks, afterTheEnd] : cases) {
        // Lasting amounts stay on the stat after their buff ends, so the next case must start from
        // zero.
        foe.combatUnit->Base(Const::Defense).Set(0);
        Give(StatBuff("tag: Defense, triggerTimeGap: 1, " + fields, amount), 2.5F);
        RunSeconds(2.2F);
        EXPECT_EQ(foe.GetValueFromCombatUnit(Const::Defense), afterTwoTicks) << fields;
        RunSeconds(2);
        EXPECT_EQ(foe.GetValueFromCombatUnit(Const::Defense), afterTheEnd) << fields;
    }
}

TEST_F(Buffs, EndlessBuffsStackToTheirLimitAndOutliveTheirCaster)
{
    const auto armour = Make<Buff::BuffBase>(StatBuff("tag: Defense, isTemp: true, stacckMaxCount: 2", 10), "Armour");
    // A duration of -1 means no end. Three starts against a limit of 2 give 20, not 30.
    for (int i = 0; i < 3; ++i) {
        armour->Start(knight.combatUnit, foe.combatUnit, -1);
    }
    knight.GetNode().Destroy();
    // Adding time to an endless buff must not turn it into one that runs out within the next 5 s.
    BuffInstanceBase::GetTicker("Armour", foe.combatUnit)->AddTime(2);
    RunSeconds(5);
    EXPECT_EQ(foe.GetValueFromCombatUnit(Const::Defense), 20);

    // Remove takes a single stack, 20 to 10, and reports whether there was one to take.
    // StopAllTickers takes back the rest, so the last Remove returns false.
    EXPECT_TRUE(BuffInstanceBase::Remove("Armour", foe.combatUnit));
    EXPECT_EQ(foe.GetValueFromCombatUnit(Const::Defense), 10);
    Buff::BuffTicker::StopAllTickers();
    EXPECT_EQ(foe.GetValueFromCombatUnit(Const::Defense), 0);
    EXPECT_FALSE(BuffInstanceBase::Remove("Armour", foe.combatUnit));
}

TEST_F(Buffs, ATickThatKillsLeavesTheTickersNextBuffAlone)
{
    const auto revenge = Make<Buff::BuffBase>(StatBuff("tag: Defense, isTemp: true", 1), "Revenge");
    foe.combatUnit->Base(Const::HP).Register(foe, [&](int health) {
        if (health <= 0) {
            BuffInstanceBase::RemoveTargetAllBuff(foe.combatUnit);
            revenge->Start(foe.combatUnit, knight.combatUnit, 0.01F);
        }
    });
    // The tiny gap makes many ticks fall due in one frame. HP goes from 1000 to 400 at the start
    // and to -200 on the first tick, where the handler removes this buff from inside its own tick.
    // A further tick would give -800, and time left over from this buff must not use up the 0.01 s
    // of Revenge.
    Give(StatBuff("tag: HP, triggerTimeGap: 0.001", -600), 9);
    RunFrames();

    EXPECT_EQ(Health(foe), -200);
    EXPECT_TRUE(BuffInstanceBase::Have("Revenge", knight.combatUnit));
}

TEST_F(Buffs, AFighterStaysPausedUntilItsLastPauseEnds)
{
    // The pauses overlap, ending at 1 s and 2 s. At 1.5 s the end of the first must not release
    // what the second still holds.
    Give("Buff_Pause: {}", 1);
    Give("Buff_Pause: {}", 2);
    Give("Buff_AddNavAgentPority: {add: -60}", 1.8F);
    const float radius = foe.agent->Radius();
    Give("Buff_AddColliderSize: {addSize: 0.05}", 1.8F);
    RunSeconds(1.5F);
    EXPECT_TRUE(foe.pause);
    EXPECT_FALSE(foe.agent->IsEnabled());
    EXPECT_EQ(foe.agent->AvoidancePriority(), 1);
    EXPECT_FLOAT_EQ(foe.agent->Radius(), radius + 0.05F);

    RunSeconds(1);
    EXPECT_FALSE(foe.pause);
    EXPECT_TRUE(foe.agent->IsEnabled());
    EXPECT_EQ(foe.agent->AvoidancePriority(), 61);
    EXPECT_FLOAT_EQ(foe.agent->Radius(), radius);
}

TEST_F(Buffs, AnAnimationStateLendsAStat)
{
    Node& model = Build("Animator: {controller: {states: {Guard: {behaviors: [GainBuff: {key: Defense}]}, Rest: }}}",
                        {.parent = foe.GetNode()});
    RunFrames(2);
    EXPECT_EQ(foe.GetValueFromCombatUnit(Const::Defense), 5);
    model.Get<Animator>().Play("Rest");
    RunFrames(2);
    EXPECT_EQ(foe.GetValueFromCombatUnit(Const::Defense), 0);
}

class Abilities : public Buffs {
protected:
    /// One that adds a point of "FrenzyStack" to whom it acts on.
    std::shared_ptr<SpecialAbilityCommandContainer> Marker(std::string_view fields)
    {
        // The 1.9 is cut to 1 per run, so the counter tells how often the ability acted on a
        // fighter.
        return Make<SpecialAbilityCommandContainer>(fmt::format(R"(SpecialAbilityCommandContainer: {{{}, commands: [
            SpecialAbilityCommand_AddToBaseStats: {{tag: FrenzyStack, value: {{calculators: [Calculator_Const: 1.9]}}}}]}})",
                                                                fields));
    }

    /// Of the knight and of the foe, by one blow of the knight.
    std::pair<int, int> Marks()
    {
        foe.combatUnit->Base(Const::HP).Set(1000);
        BoxOf(knight).DealDamageToTarget(foe);
        // Reading a counter also zeroes it, so a call of Marks reports just its own blow.
        const auto take = [](const Character& fighter) {
            const int marks = fighter.GetValueFromCombatUnit(Const::FrenzyStack);
            fighter.combatUnit->Base(Const::FrenzyStack).Set(0);
            return marks;
        };
        return {take(knight), take(foe)};
    }
};

TEST_F(Abilities, TimingCasterTargetAndConditionsChooseWhomAHitAffects)
{
    const std::string strong = R"(conditions: [SpecialAbilityCondition_Compare: {
        value: {calculators: [Calculator_GetStats: Attack]}, compareTo: {calculators: [Calculator_Const: 100]}}])";
    const Character& bystander = Friend();
    // The owner's role in the hit must match casterType: by default a foe's ability stays silent
    // when the knight attacks, while All admits even a bystander's. Without a targetType the mark
    // goes to the attacker. Conditions are tested per target, so under All the knight with Attack
    // 100 is marked and the foe is not.
    const std::tuple<std::string, const Character&, std::pair<int, int>> cases[] = {
        {"triggerTiming: OnAttacked, targetType: Defender", knight, {0, 1}},
        {"triggerTiming: OnAttacked, targetType: Defender", foe, {0, 0}},
        {"triggerTiming: OnGotHit, casterType: Defender", foe, {1, 0}},
        {"triggerTiming: OnStartToGetHit, casterType: All, targetType: All", bystander, {1, 1}},
        {"targetType: All, " + strong, knight, {1, 0}},
        {"triggerTiming: OnAttacked_Critical", knight, {0, 0}},
        {"triggerTiming: OnUnequip", knight, {0, 0}},
    };
    for (const auto& [fields, owner, marks] : cases) {
        const auto ability = Marker(fields);
        ability->Register(owner.combatUnit);
        EXPECT_EQ(Marks(), marks) << fields;
        ability->Unregister(owner.combatUnit);
    }

    Grant(knight, Const::CriticalHitChance, 100);
    Marker("triggerTiming: OnGotHit_Critical")->Register(knight.combatUnit);
    EXPECT_EQ(Marks(), std::pair(1, 0));
}

TEST_F(Abilities, OneGrantedTwiceRunsOnceUntilBothAreGoneAndNotForTheDestroyed)
{
    const auto ability = Marker("casterType: All");
    const Character& former = Friend();
    // With casterType All this ability would answer the knight's blow too, so the counts below
    // would be one higher if a destroyed owner still took part.
    ability->Register(former.combatUnit);
    former.GetNode().DestroyNow();

    ability->Register(knight.combatUnit, "ring");
    ability->Register(knight.combatUnit, "rune");
    EXPECT_EQ(Marks().first, 1);
    ability->Unregister(knight.combatUnit, "ring");
    EXPECT_EQ(Marks().first, 1);
    ability->Unregister(knight.combatUnit, "rune");
    EXPECT_EQ(Marks().first, 0);
}

TEST_F(Abilities, CommandsRunOnThroughTheirOwnersDeath)
{
    Content::AddFile("spark.yaml", "BulletBase: {}");
    // ForceKill comes second, so three more commands must run after the owner has died. The first
    // command removes the Chill that the condition asks for, so the condition must not be tested
    // again between commands.
    const auto martyr = Make<SpecialAbilityCommandContainer>(R"(
        SpecialAbilityCommandContainer:
          triggerTiming: OnAttacked
          conditions: [SpecialAbilityCondition_HaveBuff: Buffs/Chill/Chill]
          commands:
            - SpecialAbilityCommand_RemoveBuff: Buffs/Chill/Chill
            - SpecialAbilityCommand_ForceKill: {}
            - SpecialAbilityCommand_ShootBullet: {bulletPrefab: !template spark, offset: [0, 2, 0]}
            - SpecialAbilityCommand_ShowVFX: {prefab: !template spark, existTime: 0.1}
            - SpecialAbilityCommand_GainBuff: {buff: Buffs/Freeze/Freeze, aliveTime: 1})");
    const auto unit = knight.combatUnit;
    martyr->Register(unit);
    // A change of the knight's HP withdraws the ability, so ForceKill unregisters it while its own
    // command list is still running.
    unit->Base(Const::HP).Register(knight, [&](int) { martyr->Unregister(unit); });
    Marks();
    EXPECT_EQ(Health(knight), 1000);

    Content::Load<Buff::BuffBase>("Buffs/Chill/Chill")->Start(unit, unit, -1);
    Marks();
    EXPECT_EQ(knight.GetStatus(), Character::Status::dead);
    EXPECT_FALSE(BuffInstanceBase::Have("Chill", unit));
    EXPECT_TRUE(BuffInstanceBase::Have("Freeze", unit));
    // The shot and the effect are both made from spark, which gives two. The effect lasts 0.1 s,
    // so the shot alone is left after 0.2 s.
    EXPECT_THAT(Scenes::FindAll<Bullet::BulletBase>(), testing::SizeIs(2));
    RunSeconds(0.2F);
    EXPECT_THAT(Scenes::FindAll<Bullet::BulletBase>(), testing::SizeIs(1));
}

} // namespace
