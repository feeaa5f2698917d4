// The things a floor carries besides its enemies: chests, urns, spikes, the map and the walls that fade.

#include "engine/assets/content.h"
#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/rune_data.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/dungeon/curses/demon_hand.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/interactables/key_chest.h"
#include "game/dungeon/loot/item_drop_system.h"
#include "game/dungeon/scenery/breakable_object.h"
#include "game/dungeon/scenery/fade_obstructions.h"
#include "game/dungeon/scenery/line_of_sight.h"
#include "game/dungeon/scenery/minimap.h"
#include "game/dungeon/scenery/spike_trap.h"
#include "game/dungeon/scenery/vendor_manager.h"
#include "game/ui/hud/skill_button_view_manager.h"
#include "game/ui/level_select/act_data.h"
#include "game/ui/town/town.h"
#include "tests/game/town_test.h"

using namespace engine;
using namespace ProjectVQ;
using testing::ElementsAre;

namespace {

// Puts each test on a floor of the crypt with the enemies switched off, so that the hero can be
// moved about and props added without a fight.
class SceneryTest : public tests::GameTest {
protected:
    void SetUp() override
    {
        OpenPastTutorial();
        ASSERT_TRUE(RunUntil([] { return Town::Current() && !IsLoading(); }));
        auto level = Content::ReadSettings<Game::LevelSelectData>("levels/crypt_1");
        level.AddMonsterGroups = level.monsterGroups;
        DungeonManager::instance->StartZone(level, {.runeBonus = 1, .goldBonus = 1, .expBonus = 1, .shardBonus = 1});
        ASSERT_TRUE(RunUntil([] { return !IsLoading(); }));
        RunFrames(2);
        // Switched off, not destroyed: the list stays filled, and a test can wake one of them when
        // it needs a foe.
        for (const Ref<Enemy>& enemy : DungeonManager::instance->enemies) {
            enemy->GetNode().SetActive(false); // They would get in the way.
        }
    }

    static bool IsLoading() { return UI::GeneralLoadingScreen::Instance->root->IsActive(); }
    // Shares its name with the class, yet Hero::Instance still works here, as a name before :: is
    // looked up among types and namespaces only.
    static Node& Hero() { return Hero::Instance->GetNode(); }
    // Counts what the floor has rolled so far, so tests compare it before and after instead of
    // expecting a fixed number.
    static int Rolls() { return Count(ItemDropSystem::Instance->dropTypes); }

    /// A copy of a prop of the crypt, some metres north of the hero.
    static Node& Place(const char* prop, float metres)
    {
        return Content::Template(prop)->Copy({.position = Hero().Position() + kForward * metres});
    }
};

TEST_F(SceneryTest, AKeyChestGivesThreeOrFourTreasureRollsOnce)
{
    Node& chest = Place("dungeon/markers/Prop_TreasureChest", 6);
    RunFrames(2);
    for (const int extra : {0, 1}) {
        auto& controller = chest.Get<KeyChest>();
        // Closes the chest again, so the same prop can show the smallest and the largest count in
        // turn.
        controller.chestState = KeyChest::ChestState::closed;
        const int before = Rolls();
        // The first number drawn is how many rolls there are; what the rolls yield is left to
        // chance.
        Random().ScriptInts({3 + extra});
        controller.ButtonPress();
        EXPECT_EQ(Rolls() - before, 3 + extra);
        EXPECT_EQ(controller.chestState, KeyChest::ChestState::opened);
    }

    // An opened chest no longer offers itself, but leaving it still hides the button.
    Hero().SetPosition(chest.Position());
    RunSeconds(0.2F);
    EXPECT_FALSE(SkillButtonViewManager::instance->interactButtonRoot->IsActiveSelf());
}

TEST_F(SceneryTest, AClosedChestOffersItselfWhileTheHeroIsNear)
{
    Node& chest = Place("dungeon/markers/Prop_TreasureChest", 6);
    RunFrames(2);
    // At 1.2 m the hero is inside the chest's volume, and at 6 m, further down, well outside it.
    Hero().SetPosition(chest.Position() + kRight * 1.2F);
    RunSeconds(0.2F);
    EXPECT_TRUE(SkillButtonViewManager::instance->interactButtonRoot->IsActiveSelf());
    EXPECT_TRUE(chest.FindChild("Hint")->IsActiveSelf());

    Hero().SetPosition(chest.Position() + kRight * 6.0F);
    RunSeconds(0.2F);
    EXPECT_FALSE(SkillButtonViewManager::instance->interactButtonRoot->IsActiveSelf());
    EXPECT_FALSE(chest.FindChild("Hint")->IsActiveSelf());
}

TEST_F(SceneryTest, LeavingAChestOrAnExitTakesNoButtonFromTheOneTheHeroStepsOnto)
{
    // Their volumes, of 1.7 m and 1.6 m, do not overlap.
    Node& chest = Place("dungeon/markers/Prop_TreasureChest", 6);
    // Both props start on the same spot before this one is moved. At 3.5 m apart there is a gap,
    // as the two volumes reach 1.7 + 1.6 = 3.3 m.
    Node& portal = Place("dungeon/town_portal", 6);
    portal.SetPosition(chest.Position() + kRight * 3.5F);
    RunFrames(2);
    const auto shows = [] { return SkillButtonViewManager::instance->interactButtonRoot->IsActiveSelf(); };
    // The hero jumps straight from one volume into the other, so leaving and entering come close
    // together. Whichever is handled last, the button must stay. The fourth crossing ends on the
    // portal, where the next check needs the hero.
    for (int crossing = 0; crossing < 4; ++crossing) {
        Node& onto = crossing % 2 == 0 ? chest : portal;
        Hero().SetPosition(onto.Position());
        RunSeconds(0.2F);
        EXPECT_TRUE(shows()) << "on the " << onto.Name();
    }

    // A foe that leaves the chest is not the hero.
    Node& passer = DungeonManager::instance->enemies.front()->GetNode();
    // Moved while still switched off, so that it wakes inside the chest's volume and then leaves
    // it.
    passer.SetPosition(chest.Position());
    passer.SetActive(true);
    RunFrames(2);
    passer.SetPosition(chest.Position() - kRight * 6.0F);
    RunSeconds(0.2F);
    EXPECT_TRUE(shows()) << "on the portal";
}

TEST_F(SceneryTest, TheTutorialChestHoldsTwoLessonRunes)
{
    const auto runes = TutorialKeyChest::LessonRunes();
    ASSERT_EQ(Count(runes), 2);
    EXPECT_NE(runes[0]->UID, runes[1]->UID);
    std::vector<std::string> cells;
    for (const auto& rune : runes) {
        EXPECT_EQ(rune->RaritySettingID, 3);
        for (const auto& cell : rune->AbilityInstance) {
            cells.push_back(fmt::format("{} {} {}", cell->AbilitySourceID, cell->Coordinate, cell->InstancePersent));
            // The place is held both as text and as numbers, and the two have to agree.
            EXPECT_EQ(cell->CoordinateData, cell->Offset());
        }
    }
    // The first three cells are those of the first rune, the last two those of the second.
    EXPECT_THAT(cells, ElementsAre(R"(1 {"X":0,"Y":0} 0.5)", R"(102 {"X":-1,"Y":1} 0.34)", R"(5 {"X":0,"Y":1} 0.5)",
                                   R"(1 {"X":0,"Y":0} 0.5)", R"(102 {"X":1,"Y":0} 0.34)"));
}

TEST_F(SceneryTest, ALessonBegunAgainGivesOnlyTheLessonRunesNotOwned)
{
    using Runes = TutorialKeyChest::Runes;
    // Each call builds new runes, so the copies altered below affect neither this list nor one
    // another.
    const Runes lesson = TutorialKeyChest::LessonRunes();
    EXPECT_EQ(Count(TutorialKeyChest::MissingLessonRunes({})), 2);
    EXPECT_TRUE(TutorialKeyChest::MissingLessonRunes(lesson).empty());

    // Told by their cells: every copy has a new id.
    const Runes missing = TutorialKeyChest::MissingLessonRunes({TutorialKeyChest::LessonRunes()[1]});
    // The second lesson rune is owned, so the missing one is the first, known by its three cells.
    ASSERT_EQ(Count(missing), 1);
    EXPECT_EQ(Count(missing[0]->AbilityInstance), 3);

    // Runes that only look alike are no lesson runes.
    const auto otherAbility = TutorialKeyChest::LessonRunes()[1];
    // Each of the four copies differs in a single respect: an ability, a place, the rarity or the
    // number of cells.
    otherAbility->AbilityInstance[1]->AbilitySourceID = 5;
    const auto otherPlace = TutorialKeyChest::LessonRunes()[1];
    otherPlace->AbilityInstance[1]->CoordinateData = {0, 1};
    const auto otherRarity = TutorialKeyChest::LessonRunes()[1];
    otherRarity->RaritySettingID = 2;
    const auto moreCells = TutorialKeyChest::LessonRunes()[0];
    // Holds the whole lesson rune and one cell more, so finding all its cells is not enough; the
    // counts must match too.
    moreCells->AbilityInstance.push_back(moreCells->AbilityInstance[0]);
    EXPECT_EQ(Count(TutorialKeyChest::MissingLessonRunes({otherAbility, otherPlace, otherRarity, moreCells})), 2);
}

TEST_F(SceneryTest, AnUrnBreaksOnlyWhenTheHeroMovesThroughIt)
{
    // The urn breaks either way, but gives loot only with the second value: no rolls at 0, four at
    // 1.
    for (const int tutorial : {0, 1}) {
        SeedSaved("TutorialStats", tutorial);
        Await(Record().ReloadTutorialStats());
        // The urns stand 8 m and 12 m away, so the second does not land where the first one was.
        Node& urn = Place("dungeon/crypt/breakable_urn", 8 + 4 * tutorial);
        const Ref<Node> whole = urn;
        RunFrames(2);
        // The hero is put beside the urn with the moving flag off, which must leave it whole.
        Hero::Instance->characterBool->isMoving = false;
        Hero().SetPosition(urn.Position() + kRight * 0.8F);
        RunSeconds(0.3F);
        auto& breakable = urn.Get<BreakableObject>();
        EXPECT_FALSE(breakable.trigger);

        const int before = Rolls();
        if (tutorial == 1) {
            Random().ScriptInts({4});
        }
        // Only the flag changes while the hero stays where he is, so the urn must go on looking
        // after he has come into reach.
        Hero::Instance->characterBool->isMoving = true;
        RunFrames(3);
        EXPECT_TRUE(breakable.trigger);
        EXPECT_EQ(Rolls() - before, tutorial == 1 ? 4 : 0) << tutorial;
        // The pieces lie about for a while; by now the handle must be empty.
        RunSeconds(4.5F);
        EXPECT_FALSE(whole) << "the broken urn stays";
    }
}

TEST_F(SceneryTest, SpikesRiseStrikeAndSinkInTurn)
{
    Node& trap = Place("dungeon/crypt/spike_trap", 10);
    auto& spikes = trap.Get<SpikeTrap>();
    const Ref<Node> hit = trap.FindChild("Hit");
    std::vector<std::string> seen;
    // Adds an entry when the state changes, not on each frame. The prefix is compared because an
    // entry may carry the suffix, and no state's name begins with another's. The hit volume is
    // read on the first frame of the state.
    const auto note = [&] {
        const std::string state{EnumName(spikes.currentState)};
        if (seen.empty() || !seen.back().starts_with(state)) {
            seen.push_back(state + (hit->IsActiveSelf() ? "+hit" : ""));
        }
    };
    for (int frame = 0; frame < 30 * 7; ++frame) {
        RunFrames(1);
        note();
    }
    // The first state comes once, then the other three repeat. The hit volume may be on only while
    // the spikes are up.
    EXPECT_THAT(seen, ElementsAre("prep", "ready", "on+hit", "off", "ready", "on+hit", "off"));
}

TEST_F(SceneryTest, TheMapRevealsWhatComesInReach)
{
    // The argument widens both radii, but not at the same rate: 25 doubles the first, while the
    // second needs 100.
    EXPECT_EQ(MiniMapManager::RevealRadius(0), 10);
    EXPECT_EQ(MiniMapManager::RevealRadius(25), 20);
    EXPECT_EQ(MiniMapManager::SightRadius(0), 15);
    EXPECT_EQ(MiniMapManager::SightRadius(100), 30);

    // Tiles that start out of sight stay dark until the manager, which rides with the hero, comes near them.
    auto& map = *MiniMapManager::instance;
    const auto tiles = Scenes::FindAll<MinimapIcon>();
    ASSERT_FALSE(tiles.empty());
    // Finds the icons afresh at each call and counts those whose sprite is off, so it can be
    // compared over time.
    const auto dark = [] {
        return static_cast<int>(std::ranges::count_if(Scenes::FindAll<MinimapIcon>(), [](const Ref<MinimapIcon>& icon) {
            return !icon->GetNode().Get<SpriteRenderer>().IsEnabled();
        }));
    };
    const int unseen = dark();
    EXPECT_GT(unseen, 0);
    // The manager must still have icons left to watch.
    EXPECT_GT(Count(map.minimapIcons), 0);
    const Ref<MinimapIcon> far = *std::ranges::find_if(
        tiles, [](const Ref<MinimapIcon>& icon) { return !icon->GetNode().Get<SpriteRenderer>().IsEnabled(); });
    Hero().SetPosition(far->GetNode().Position());
    RunSeconds(1.5F);
    EXPECT_TRUE(far->GetNode().Get<SpriteRenderer>().IsEnabled());
    // Less than one below the old count means that at least two tiles lit up: of 40 dark ones, 38
    // at most may remain.
    EXPECT_LT(dark(), unseen - 1) << "its neighbours came in reach together";
    // The ring drawn round the hero has the same size as the plain reveal radius of 10.
    EXPECT_EQ(Hero::Instance->miniMapRing->LocalScale(), Vec3(10));
}

TEST_F(SceneryTest, AWallFadesWhileItHidesTheHeroAndComesBackOnceItNoLongerDoes)
{
    Node& eye = Camera::Main()->GetNode();
    const auto& fader = eye.Get<FadeObstructions>();
    // Halfway between the camera and the hero, so it stands in the line of sight.
    Node& wall =
        Content::Template("dungeon/crypt/wall")->Copy({.position = Lerp(eye.Position(), Hero().Position(), 0.5F)});
    // The list holds the child that carries the volume, while the fading state and the material
    // belong to the wall itself.
    const Ref<Node> hider = wall.FindChild("FadeVolume");
    const auto listed = [&] { return std::ranges::find(fader.Obstructions, hider) != fader.Obstructions.end(); };
    const auto alpha = [&wall] { return wall.Get<MeshRenderer>().OwnMaterial()->GetFloat("_Alpha"); };
    RunFrames(2);

    // The camera looks again only once the hero has moved a metre.
    Hero().Move(kRight * 1.5F);
    RunSeconds(0.5F);
    ASSERT_TRUE(listed());
    EXPECT_TRUE(wall.Get<Obstruction>().isFade);
    EXPECT_NEAR(alpha(), 0.35F, 1e-3F);

    // Out of the line of sight, it leaves the list at the next look and turns solid again.
    wall.Move(kUp * 60.0F);
    // The hero has to move again, since taking the wall away does not by itself make the camera
    // look.
    Hero().Move(kRight * -1.5F);
    RunSeconds(0.5F);
    EXPECT_FALSE(listed());
    EXPECT_FALSE(wall.Get<Obstruction>().isFade);
    EXPECT_NEAR(alpha(), 1, 1e-3F);
}

TEST_F(SceneryTest, TheDemonHandWaitsHuntsAndSlamsOnceItHasHoveredOverTheHero)
{
    // A small template of its own fixes the speed and the waits, from which the times below
    // follow.
    Content::AddFile("test/hand.yaml", R"(
DemonHand: {speed: 10, startWait: 0.5, intervalTime: 0.3, animationRoot: Root, slamAnimator: Root, animator: Root}
children:
  Root: {Animator: {}}
)");
    Node& hand = Content::Template("test/hand")->Copy({.position = Hero().Position() + kForward * 4.0F});
    auto& demon = hand.Get<DemonHand>();
    const Vec3 start = hand.Position();
    RunSeconds(0.4F);
    EXPECT_EQ(hand.Position(), start) << "it moved before its wait was over";

    // One second in, the hand has hunted for half a second. At 10 m/s the 4 m take about 0.4 s, so
    // it has hovered for some 0.1 s, short of the 0.3 s it needs.
    RunSeconds(0.6F);
    EXPECT_LT(Distance(hand.Position(), Hero().Position()), 0.11F);
    EXPECT_TRUE(demon.inRange);
    EXPECT_FALSE(demon.isAttacking) << "it struck before it had hovered for a moment";
    // Brings the hovering to about 0.35 s, just past the interval.
    RunSeconds(0.25F);
    EXPECT_TRUE(demon.isAttacking);

    // While it slams it stays where it is, and it hunts again once the slam is over.
    Hero().Move(kRight * 3.0F);
    const Vec3 slam = hand.Position();
    // The test gives the moment of impact itself. The hand then stays for at least 0.2 s and is
    // free again by 0.4 s, on either side of the 0.3 s interval.
    demon.AttackPoint();
    RunSeconds(0.2F);
    EXPECT_EQ(hand.Position(), slam);
    RunSeconds(0.2F);
    EXPECT_FALSE(demon.isAttacking);
    EXPECT_FALSE(demon.inRange);
    RunSeconds(0.1F);
    // The hero was moved 3 m away during the slam, so a new hunt shows as movement.
    EXPECT_NE(hand.Position(), slam);
}

TEST(VendorText, TypesOneUnitAtATimeAndEndsWhole)
{
    // It starts from the empty text, so the first letter waits one step like the others.
    EXPECT_THAT(VendorManager::TypingSteps("Axe"), ElementsAre("", "A", "Ax", "Axe"));
    // A text of n units gives n + 1 steps, so the empty text still gives one, and whoever plays
    // the steps has a last one to end on.
    EXPECT_THAT(VendorManager::TypingSteps(""), ElementsAre(""));
    // A character beyond sixteen bits takes two steps, and is never shown in half.
    EXPECT_THAT(VendorManager::TypingSteps("a\U0001F5E1"), ElementsAre("", "a", "a", "a\U0001F5E1"));
}

TEST(SightCone, ItsRaysFanOutFromItsWidestAngle)
{
    // Four rays a degree over 90 degrees make 360, a quarter of a degree apart. They start at 90
    // degrees from forward, so ray 4 is at 91 and the last at 90 + 359 * 0.25 = 179.75; straight
    // behind is left out.
    const auto rays = LineOfSight::RayDirections(kForward, kUp, 4, 90);
    ASSERT_EQ(Count(rays), 360);
    EXPECT_NEAR(Distance(rays.front(), kRight), 0, 1e-5F);
    EXPECT_NEAR(Distance(rays[4], Yaw(91) * kForward), 0, 1e-5F);
    EXPECT_NEAR(Distance(rays.back(), Yaw(179.75F) * kForward), 0, 1e-5F);
}

} // namespace
