/*
 * Drives the fight controls and status bars with posted pointer and key events, then reads the
 * outcome from the widgets, the hero's stats and the scene. The fixture's constructor ties a
 * freshly built screen to the hero; its helpers look widgets up by name, and Stroke plays a whole
 * drag. Tests set mana, health or shield to exact values through HeroStat before they act. Effects
 * that take time, such as a shot, a cooldown or a trailing fill, are checked only after frames or
 * seconds have been run.
 */
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect.h"
#include "game/combat/controls/input_potion_button.h"
#include "game/combat/controls/skill_indicator_view_handler.h"
#include "game/combat/items/weapon.h"
#include "game/combat/projectiles/bullet_base.h"
#include "game/ui/hud/buff_bar_view.h"
#include "game/ui/hud/hp_bar.h"
#include "game/ui/hud/skill_button_view_manager.h"
#include "tests/game/combat/fighters_test.h"

namespace tests {
namespace {

using namespace engine;
using namespace ProjectVQ;

/// The shipped controls and bars, worked with real pointer and key events.
class FightHud : public FightersTest {
protected:
    FightHud()
    {
        m_screen = Build(R"(
            extends: ui/kit/screen
            children:
              Input: {extends: ui/hud/move_input}
              Skills: {extends: ui/hud/skill_bar}
              Potion: {extends: ui/hud/potion_button}
              Buffs: {extends: ui/hud/buff_bar}
              Bar: {extends: ui/hud/hero_bar}
              Hint: {Text: , HintView: {hintText: ., root: .}})");
        for (const Ref<UIRoot>& view : m_screen->FindAllInChildren<UIRoot>()) {
            GameManager::Instance().Initial(*view);
        }
        Bar().SetActor(m_hero);
        // The hero gets its skill button before the equipment is put on again, so the re-equip
        // already runs with the button in place.
        m_hero->mainHandSkillButtonView = SkillButtonViewManager::instance->mainHandSkillbutton;
        Equipment().ReequipAll();
        RunFrames();
    }

    // The lookup is dereferenced without a check, so the name must exist in the screen built
    // above.
    Node& Widget(std::string_view name) const { return *m_screen->FindDescendant(name); }
    HPBar& Bar() const { return Widget("Bar").Get<HPBar>(); }
    float FillOf(std::string_view name) const { return Widget(name).Get<Image>().FillAmount(); }
    std::string TextOf(std::string_view name) const { return Widget(name).Get<Text>().GetText(); }
    Vec2 PlaceOf(std::string_view name) const { return Widget(name).Position(); }
    StatsField& HeroStat(std::string_view tag) const { return Stat(*m_hero, tag); }

    /// Presses at the first point, moves through the others and lets go.
    static void Stroke(std::initializer_list<Vec2> points)
    {
        // The list needs at least one point, as its first and last are read unconditionally. The
        // loop begins at the first point again, so a single point gives a press, a move over no
        // distance, four frames and a release: a tap.
        Input::Post(InputEvent::PointerDown(*points.begin()));
        for (const Vec2& point : points) {
            Input::Post(InputEvent::PointerMove(point));
            RunFrames(4);
        }
        Input::Post(InputEvent::PointerUp(*std::rbegin(points)));
        RunFrames();
    }

    Ref<Node> m_screen;
};

TEST_F(FightHud, TheStickAndTheKeysSteer)
{
    // The drag runs 100 to the right and not at all up or down, so the hero must gain x and keep z
    // near 0. The S key is then held, not tapped, while the frames run.
    Stroke({{100, 200}, {200, 200}});
    const Vec3 afterStick = m_hero->Position();
    EXPECT_GT(afterStick.x, 0.5F);
    EXPECT_NEAR(afterStick.z, 0, 0.01F);

    Input::Post(InputEvent::KeyDown(Key::S));
    RunFrames(4);
    EXPECT_LT(m_hero->Position().z, -0.5F);
}

TEST_F(FightHud, ASkillFliesWhereItWasAimed)
{
    HeroStat(Const::Mana).Set(400);
    const Vec2 button = PlaceOf("MainHandButton");
    // Dragging 80 to the left aims the shot along -kRight. The cost is about 200 (the test below
    // finds 100 mana to be half a charge), so 400 drops to about 200, well under the bound of 300.
    Stroke({button, button - Vec2(80, 0)});
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::Find<Bullet::BulletBase>()); }, 2));
    EXPECT_THAT(Scenes::Find<Bullet::BulletBase>()->GetNode().Forward(), IsNear(-kRight, 0.05F));
    EXPECT_LT(HeroStat(Const::Mana).Value(), 300);
    EXPECT_FALSE(SkillIndicatorViewHandler::instance->skillAimIndicator->IsActive());
}

TEST_F(FightHud, ASkillThatIsCancelledOrNotAffordableCostsNothing)
{
    const Vec2 button = PlaceOf("MainHandButton");
    HeroStat(Const::Mana).Set(400);
    // The stroke first leaves the button as an aim would and then lets go over the cancel widget.
    // The second that follows gives a late shot the time to show up as spent mana.
    Stroke({button, button + Vec2(0, 80), PlaceOf("CancelSkill")});
    RunSeconds(1);
    EXPECT_EQ(HeroStat(Const::Mana).Value(), 400);
    EXPECT_EQ(TextOf("Hint"), "");

    // 100 mana fills the charge to 0.5, so it pays for only half the cost. A plain tap must then
    // explain itself in the hint, which the cancelled stroke left empty.
    HeroStat(Const::Mana).Set(100);
    Stroke({button});
    EXPECT_NE(TextOf("Hint"), "");
    EXPECT_NEAR(FillOf("Charged"), 0.5F, 0.05F);
    RunSeconds(1);
    EXPECT_FALSE(Scenes::Find<Bullet::BulletBase>());
}

TEST_F(FightHud, AButtonWithoutItsItemIsHarmless)
{
    HeroStat(Const::Mana).Set(400);
    // The weapon goes at once and no frame runs afterwards, so the buttons are pressed before any
    // update could react to the loss.
    m_hero->mainHand->GetNode().DestroyNow();
    for (const Ref<SkillButton>& button : m_screen->FindAllInChildren<SkillButton>(Search::All)) {
        // Both courses of a press are tried: one cancelled before its release, and one released
        // normally.
        button->SkillButtonDown();
        button->CancelSkill();
        button->SkillButtonUp();
        button->SkillButtonDown();
        button->SkillButtonUp();
    }
    EXPECT_EQ(HeroStat(Const::Mana).Value(), 400);
}

TEST_F(FightHud, ASkillThatCostsNothingIsAlwaysCharged)
{
    HeroStat(Const::Mana).Set(0);
    // No mana against a cost of 0 would make the charge 0 / 0; it has to read as full.
    SkillButtonViewManager::instance->mainHandSkillbutton->SetView(0, {}, "", {}, m_hero->mainHand->skill);
    RunFrames();
    EXPECT_EQ(FillOf("Charged"), 1);
}

TEST_F(FightHud, APotionNeedsAWoundAndThenTwoSeconds)
{
    InputPotionButton& potion = *InputPotionButton::instance;
    potion.Init();
    // The hero is unhurt here, so this use must not spend a potion and the count stays at 2/2.
    potion.UseHealPosion();
    EXPECT_EQ(TextOf("Count"), "2/2");

    HeroStat(Const::HP).Set(10);
    potion.UseHealPosion();
    // 1.9 s falls just short of the two seconds, so the next use is refused and the count stays at
    // 1/2. The further 0.2 s makes 2.1 s, and the use after it takes the last potion.
    RunSeconds(1.9F);
    potion.UseHealPosion();
    EXPECT_EQ(TextOf("Count"), "1/2");
    EXPECT_GT(HeroStat(Const::HP).Value(), 80);

    RunSeconds(0.2F);
    potion.UseHealPosion();
    EXPECT_FALSE(potion.potionButton->IsInteractable());
    potion.potionDrop = false;
    // No time has run since the last use, so only the damage can have made the potion ready.
    potion.UpdateDamageMultiplier(10'000, {});
    EXPECT_TRUE(potion.potionReady) << "a full drop bar ends the cooldown";
}

TEST_F(FightHud, TheBarGrowsWithTheMaximumAndTrailsAHurt)
{
    // The case of 45 has to stay last: the health check below relies on that maximum, with 9 / 45
    // = 0.2.
    const std::array<int, 3> cases[] = {{400, 12, 120}, {100, 2, 66}, {45, 0, 30}};
    for (const auto [maxHP, ticks, width] : cases) {
        HeroStat(Const::MaxHP).Set(maxHP);
        RunFrames();
        EXPECT_EQ(std::ranges::count_if(Widget("HPTicks").Children(), &Node::IsActive), ticks);
        EXPECT_EQ(Widget("HPBase").Get<Rect>().Size().x, width);
    }

    HeroStat(Const::HP).Set(45).Set(9);
    EXPECT_EQ(FillOf("Health"), 0.2F);
    // Read before a frame runs: the health fill has already dropped while the hurt fill still
    // stands at full.
    EXPECT_EQ(FillOf("Hurt"), 1);
    RunSeconds(2);
    EXPECT_NEAR(FillOf("Hurt"), 0.2F, 0.01F);

    HeroStat(Const::MaxShield).Set(0);
    HeroStat(Const::Shield).Set(5);
    EXPECT_EQ(FillOf("Shield"), 0);
}

TEST_F(FightHud, ManaFlashesAtEachWholeUnit)
{
    const Color rest = Bar().GetCurrentManaBarColor();
    // Rising onto a multiple of 100 flashes, as from 99 to 100. The rise to 150 reaches none, and
    // the fall to 120 shows nothing but lets the next rise to 200 flash again.
    const std::pair<int, bool> steps[] = {{99, false}, {100, true},  {150, false},
                                          {200, true}, {120, false}, {200, true}};
    for (const auto& [mana, flashes] : steps) {
        Bar().SetMana(mana);
        // A step lasts 0.2 + 0.5 = 0.7 s, so two flashing steps start 1.4 s apart. That is long
        // enough for the rest after a flash to end.
        RunSeconds(0.2F);
        EXPECT_EQ(Bar().GetCurrentManaBarColor().r > rest.r + 0.1F, flashes) << mana;
        RunSeconds(0.5F);
    }
}

TEST_F(FightHud, ManaFlashHoldsItsWhiteAndRestsBeforeTheNext)
{
    const Color rest = Bar().GetCurrentManaBarColor();
    Bar().SetMana(100);
    RunSeconds(0.4F);
    EXPECT_NEAR(Bar().GetCurrentManaBarColor().r, 1, 0.01F);

    // Filling the next unit while the first flash rests starts none.
    RunSeconds(0.4F);
    // This comes 0.8 s after the first flash began, still within its rest.
    Bar().SetMana(200);
    RunSeconds(0.3F);
    EXPECT_NEAR(Bar().GetCurrentManaBarColor().r, rest.r, 0.01F);
}

TEST_F(FightHud, StacksShowAgainAfterRunningOutAndAreAllRemoved)
{
    BuffBarView& buffs = *BuffBarView::instance;
    // The bar's own children are the baseline, so the checks don't depend on how many the layout
    // has.
    const int fixedWidgets = buffs.GetNode().ChildCount();
    buffs.DoTempStats(Const::FrostCount, -1);
    EXPECT_EQ(buffs.GetNode().ChildCount(), fixedWidgets);

    // The count runs 3, 0, 2 with no frame in between, so the item that ran out must not stand in
    // the way of the new one.
    for (const int times : {3, -3, 2}) {
        buffs.DoTempStats(Const::FrostCount, times);
    }
    EXPECT_EQ(buffs.GetNode().FindInChildren<BuffItem>()->value, 2);
    EXPECT_EQ(m_hero->GetValueFromCombatUnit(Const::FrostCount), 2);

    m_hero->GetCombatUnit()->RemoveAllTempStats();
    buffs.RemoveAll();
    RunFrames();
    EXPECT_EQ(buffs.GetNode().ChildCount(), fixedWidgets);
}

} // namespace
} // namespace tests
