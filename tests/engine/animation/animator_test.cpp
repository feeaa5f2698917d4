/*
 * Checks `Animator` through controllers and clips written as YAML. Each test builds a body with
 * `Make`, sets parameters or plays states, runs a number of frames and then reads the pose, the
 * state or the notes. The clips at0 to at3 hold the arm at heights 0 to 3, so the mixture of two
 * clips can be read off as one number. Behaviours and clip events report into the shared `notes`,
 * which the fixture clears before each test.
 */
#include "engine/animation/animator.h"
#include "engine/render/visual.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "tests/support/world_test.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Outside the fixture, because the components and behaviours that write here are created by the
// engine and know nothing of the test. Some tests empty it midway with `std::exchange`, to look
// only at what follows.
std::vector<std::string> notes;

// Notes when its state is entered and left. The visits are counted per instance, so the number
// tells whether the same instance was entered again or another one for the first time.
class NotingBehavior final : public StateBehavior {
public:
    static void Describe(Type<NotingBehavior>& type) { type.Field("hideAt", &NotingBehavior::m_hideAt); }

    void OnStateEnter(Animator& /*animator*/, const StateInfo& state) override
    {
        notes.push_back(fmt::format("enter {} {}", state.name, ++m_visits));
    }

    void OnStateUpdate(Animator& animator, const StateInfo& state) override
    {
        // Switches the node off in the middle of the animator's own update; without a `hideAt`
        // this never happens.
        if (m_hideAt && state.normalizedTime >= *m_hideAt) {
            animator.GetNode().SetActive(false);
        }
    }

    void OnStateExit(Animator& /*animator*/, const StateInfo& state) override
    {
        notes.push_back(fmt::format("exit {}", state.name));
    }

private:
    std::optional<float> m_hideAt;
    int m_visits = 0;
};
ENGINE_REGISTER(NotingBehavior);

// Receives clip events: `Note(start)` in a clip adds "start" to the notes.
class ClipListener final : public Component {
public:
    static void Describe(Type<ClipListener>& type) { type.Action("Note", &ClipListener::Note); }
    void Note(const std::string& text) { notes.push_back(text); }
};
ENGINE_REGISTER(ClipListener);

/// Frames last an eighth of a second, so that times add up exactly.
class AnimatorTest : public WorldTest {
protected:
    AnimatorTest()
    {
        notes.clear();
        Runtime::Current().SetFrameTime(0.125F);
        // A track with a single value instead of keys holds that value throughout. The doubled
        // braces are how `fmt` writes a plain one.
        for (const int height : {0, 1, 2, 3}) {
            Content::AddFile(fmt::format("at{}.yaml", height),
                             fmt::format("AnimationClip: {{tracks: {{Arm.position: [0, {0}, 0], "
                                         "Leg.position: [0, {0}, 0]}}}}",
                                         height));
        }
    }

    // `fields` is the YAML of the animator, either in braces or as an indented block. The hand has
    // a rest pose other than the default, so a clip that replaces it instead of adding to it gives
    // a wrong result. A second call points the three nodes at the new body.
    Animator& Make(const std::string& fields)
    {
        Node& body = Build("ClipListener: {}\n"
                           "children: {Arm: {children: {Hand: {position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}}},"
                           " Leg: {}}\n"
                           "Animator: " +
                           fields);
        m_arm = body.FindChild("Arm");
        m_hand = body.FindChild("Arm/Hand");
        m_leg = body.FindChild("Leg");
        return body.Get<Animator>();
    }

    float ArmHeight() const { return m_arm->LocalPosition().y; }

    Ref<Node> m_arm;
    Ref<Node> m_hand;
    Ref<Node> m_leg;
};

TEST_F(AnimatorTest, ClipsMovePartsFromTheirRestPoseAndGiveItBack)
{
    Animator& animator = Make(R"(
  controller:
    states:
      Wave:
        clip:
          ease: Linear
          tracks:
            Hand.position: {0: 0, 1: [0, 4, 0]}
            Hand.rotation: {0: 0, 1: [0, 360, 0]}
            Hand.scale: {0: 1, 0.5 InQuad: 3}
            Leg.active: {0: true, 0.25: false}
            Tail.position: [1, 1, 1]
      Empty:
)");
    // A quarter of the one-second clip, on top of the rest pose. Height: 4 * 0.25 = 1. Yaw: 90 +
    // 360 * 0.25 = 180, so the hand faces -z. Scale: halfway to its key, InQuad gives 0.25, so 1 +
    // 2 * 0.25 = 1.5, times the rest scale 2 is 3. The track for Tail, which the body lacks, is
    // passed over.
    RunFrames(2);
    EXPECT_THAT(m_hand->LocalPosition(), IsNear({1, 1, 0}));
    EXPECT_THAT(m_hand->Forward(), IsNear({0, 0, -1}));
    EXPECT_THAT(m_hand->LocalScale(), IsNear(Vec3(3)));
    EXPECT_FALSE(m_leg->IsActiveSelf());

    // Copied in the middle of the clip: the copy must know the real rest pose and not take the
    // moved one for it.
    Node& copy = animator.GetNode().Copy();
    animator.Play("Empty");
    copy.Get<Animator>().Play("Empty");
    RunFrames();
    for (const Node* body : {&animator.GetNode(), &copy}) {
        const Ref<Node> hand = body->FindDescendant("Hand");
        EXPECT_THAT(hand->LocalPosition(), IsNear({1, 0, 0}));
        EXPECT_THAT(hand->Forward(), IsNear({1, 0, 0}));
        EXPECT_THAT(hand->LocalScale(), IsNear(Vec3(2)));
        EXPECT_TRUE(body->FindChild("Leg")->IsActiveSelf());
    }

    // While no clip drives the hand, the place it is given becomes its new rest pose.
    m_hand->SetLocalPosition({5, 0, 0});
    RunFrames();
    // Starts at 0.875, and three frames add 0.375, which makes 1.25. The clip does not loop, so
    // the pose stays at its last key while the time runs on.
    animator.Play("Wave", 0, 0.875F);
    RunFrames(3);
    EXPECT_THAT(m_hand->LocalPosition(), IsNear({5, 4, 0})) << "the rest pose is where others left it";
    EXPECT_FLOAT_EQ(animator.State().normalizedTime, 1.25F);
}

TEST_F(AnimatorTest, SmoothKeysNeverOvershootAndLoopsKeepTheirPace)
{
    Make("{clip: {length: 8, loop: true, tracks: {Arm.position: {0: 0, 0.25: 1, 0.3: 1.1, 0.75: -1, 1: 0}}}}");
    std::vector<float> heights;
    for (int frame = 0; frame < 66; ++frame) {
        RunFrames();
        heights.push_back(ArmHeight());
    }
    // The largest and smallest keys are 1.1 and -1. A curve drawn smoothly through close keys such
    // as 1 and 1.1 could swing past them.
    EXPECT_LE(std::ranges::max(heights), 1.1F);
    EXPECT_GE(std::ranges::min(heights), -1);
    // Each frame is 1/64 of the clip, and entry 63 lies exactly on the loop's seam. The keys rise
    // by 1 in a quarter on both sides of it, a slope of 4, so the step after it must be about 4/64
    // and not slow down.
    EXPECT_NEAR(heights[64] - heights[63], 4.0F / 64, 0.01F);
}

TEST_F(AnimatorTest, TransitionsFollowConditionsTriggersAndExitTimes)
{
    Animator& animator = Make(R"(
  controller:
    parameters: {Armed: false, Level: 0, Hit: trigger, Rate: 1}
    any: {Hit: Hit}
    states:
      Default: {to: {Attack: Armed and Level >= 2 or Level == -1}}
      Attack: {speed: Rate * 2, next: Default}
      Hit: {to: {Default: {when: not Armed, after: 0.25}}}
      Die: {interruptible: false}
)");
    const auto stateAfter = [&](int frames) {
        RunFrames(frames);
        return animator.State().name;
    };
    // Setting a parameter that the controller does not have is ignored.
    animator.SetFloat("Unknown", 3);
    animator.SetBool("Armed", true);
    EXPECT_EQ(stateAfter(1), "Default");
    animator.SetInt("Level", 2);
    // Attack now runs at 2 * 2 = 4 times the pace, so a frame adds 0.5 and the state is over two
    // frames after it was entered; `next` then leads back.
    animator.SetFloat("Rate", 2);
    EXPECT_EQ(stateAfter(1), "Attack");
    EXPECT_EQ(stateAfter(1), "Attack");
    EXPECT_EQ(stateAfter(1), "Default");

    animator.Play("Die");
    animator.SetTrigger("Hit");
    // Die cannot be interrupted, so not even a transition from `any` leaves it. The trigger stays
    // set meanwhile.
    EXPECT_EQ(stateAfter(5), "Die");
    animator.Play("Default");
    animator.SetBool("Armed", false);
    EXPECT_EQ(stateAfter(1), "Hit") << "a trigger waits";
    // Taking the transition uses the trigger up.
    EXPECT_FALSE(animator.GetBool("Hit"));
    // The way back needs 0.25 of the state as well as its condition: after one frame it is at
    // 0.125, after two at 0.25.
    EXPECT_EQ(stateAfter(1), "Hit");
    EXPECT_EQ(stateAfter(1), "Default");

    animator.SetTrigger("Hit");
    animator.ResetTrigger("Hit");
    EXPECT_EQ(stateAfter(1), "Default");
    // `and` binds tighter than `or`, so the level alone is enough although Armed is false.
    animator.SetInt("Level", -1);
    EXPECT_EQ(stateAfter(1), "Attack");
}

TEST_F(AnimatorTest, PlayingTheCurrentStateRestartsItOnlyWithATime)
{
    Animator& animator = Make("{controller: {states: {Default: {behaviors: [NotingBehavior]}, Other: at1}}}");
    for (int frame = 0; frame < 12; ++frame) {
        animator.Play("Default");
        RunFrames();
    }
    // Twelve frames of 0.125: playing the state that already runs did not reset it once.
    EXPECT_FLOAT_EQ(animator.State().normalizedTime, 1.5F);
    animator.Replay();
    RunFrames();
    EXPECT_FLOAT_EQ(animator.State().normalizedTime, 0.125F);
    // The replay leaves and enters the state with the same instance, hence the 2.
    EXPECT_THAT(notes, ElementsAre("enter Default 1", "exit Default", "enter Default 2"));

    animator.GetNode().SetActive(false);
    // A state chosen while the node is hidden is the one that plays when it comes back.
    animator.Play("Other");
    animator.GetNode().SetActive(true);
    RunFrames();
    EXPECT_EQ(ArmHeight(), 1);
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeGoesOnFromWhereItWas)
{
    Animator& animator = Make("{controller: {fade: 0.5, states: {Low: at0, High: at2, Top: {clip: at3, fade: 0.25}}}}");
    RunFrames();
    animator.Play("High");
    RunFrames(2);
    // Two frames are half of the fade of 0.5 s, halfway from 0 to 2.
    EXPECT_FLOAT_EQ(ArmHeight(), 1);
    EXPECT_TRUE(animator.IsInTransition());
    animator.Play("Top");
    RunFrames();
    // Halfway through Top's own fade of 0.25 s, from the height 1 at which the first fade was cut
    // off: (1 + 3) / 2 = 2. Starting from High's full height would give 2.5.
    EXPECT_FLOAT_EQ(ArmHeight(), 2);
    RunFrames();
    EXPECT_FLOAT_EQ(ArmHeight(), 3);
    EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorTest, BlendsMixTheNearestClips)
{
    Animator& animator = Make(R"(
  controller:
    parameters: {x: 0, y: 0}
    states:
      Line: {blend: x, clips: {0: at0, 1: at1, 2: at3}}
      Plane: {blend: [x, y], clips: {0 0: at0, 1 0: at1, 0 1: at3}}
)");
    // Line holds its end clips beyond the first and last value, and 1.5 lies midway between
    // heights 1 and 3. On Plane, the point (1, 1) is equally far from the clips at (1, 0) and (0,
    // 1), so it gets their mean, 2.
    const std::tuple<const char*, float, float, float> cases[] = {
        {"Line", -1, 0, 0}, {"Line", 0.25F, 0, 0.25F}, {"Line", 1.5F, 0, 2}, {"Line", 9, 0, 3},
        {"Plane", 0, 1, 3}, {"Plane", 0, 0.5F, 1.5F},  {"Plane", 1, 1, 2},   {"Plane", 1, 0, 1}};
    for (const auto& [state, x, y, height] : cases) {
        animator.Play(state);
        animator.SetFloat("x", x);
        animator.SetFloat("y", y);
        RunFrames();
        EXPECT_NEAR(ArmHeight(), height, 1e-4F) << state << " at " << x << ", " << y;
    }
}

TEST_F(AnimatorTest, ALayerCoversOnlyItsMaskAndByItsWeight)
{
    Animator& animator = Make(R"(
  controller:
    states: {Default: at1}
    layers: {OffHand: {weight: 0, mask: [Arm], states: {Hold: at3, None: }}}
)");
    RunFrames(20);
    // With weight 0 the layer changes nothing, however long it runs.
    EXPECT_EQ(ArmHeight(), 1);
    animator.SetLayerWeight(animator.LayerIndex("OffHand"), 0.5F);
    // A layer that does not exist is ignored.
    animator.SetLayerWeight(animator.LayerIndex("Unknown"), 1);
    RunFrames();
    // Half of the way from the base layer's 1 to the layer's 3. The clip moves the leg too, but
    // the mask lists only the arm, so the leg stays at 1.
    EXPECT_EQ(ArmHeight(), 2);
    EXPECT_EQ(m_leg->LocalPosition().y, 1);
    animator.Play("None", 1);
    RunFrames();
    // A state without a clip lets the layer below through, although the weight is still 0.5.
    EXPECT_EQ(ArmHeight(), 1);
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehavioursAndHidingExitsThem)
{
    Animator& animator = Make(R"(
  controller:
    states:
      First: {behaviors: [NotingBehavior]}
      Second: {behaviors: [NotingBehavior: {hideAt: 0.25}, NotingBehavior], next: First}
)");
    RunFrames();
    Node& copy = animator.GetNode().Copy();
    RunFrames();
    copy.DestroyNow();
    // The copy counts its own visit, so both notes say 1. Destroying the copy adds no exit.
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("enter First 1", "enter First 1"));

    animator.Play("Second");
    EXPECT_TRUE(animator.IsInState("Second"));
    // The new state is known at once, but the behaviours hear of it only in the next frame.
    EXPECT_THAT(notes, IsEmpty());
    // The first frame enters Second and the next reaches 0.25, where the node is hidden and both
    // behaviours exit. The remaining frames pass without notes.
    RunFrames(4);
    animator.GetNode().SetActive(true);
    RunFrames();
    // Shown again, the animator begins at its first state, and First's behaviour counts its second
    // visit.
    EXPECT_THAT(notes, ElementsAre("exit First", "enter Second 1", "enter Second 1", "exit Second", "exit Second",
                                   "enter First 2"));
}

TEST_F(AnimatorTest, EventsComeOncePerLoopAndSpansEveryFrame)
{
    Make("{clip: {length: 0.5, events: {0: Note(start), 1: [Note(end), Missing?], 0.3..0.6: Note(span)}}}");
    RunFrames(20);
    // A frame covers a quarter of the clip. The steps from 0.25 to 0.5 and from 0.5 to 0.75 both
    // touch the span from 0.3 to 0.6, hence two notes. The question mark lets an event name an
    // action that nobody has.
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("start", "span", "span", "end"));

    Animator& looping = Make("{clip: {length: 0.5, loop: true, events: {0.5: Note(step)}}}");
    RunFrames(12);
    // Twelve frames are 1.5 s, three loops of half a second.
    EXPECT_EQ(notes.size(), 3U);

    looping.GetNode().Get<ClipListener>().Remove();
    RunFrames(4);
    // An event without the question mark logs an error when no component has its action.
    EXPECT_TRUE(TookError("has the action 'Note'"));
}

TEST_F(AnimatorTest, OverridesWrapOverridesAndSwappingKeepsParameters)
{
    Content::AddFile("hero.yaml", R"(
AnimatorController:
  parameters: {Rate: 1}
  states: {Default: {clip: at0, speed: Rate}, Cast: {clip: {name: CustomAnimation}}}
)");
    Content::AddFile("bow.yaml", "AnimatorController: {base: hero, overrides: {Default: at1, CustomAnimation: at1}}");
    Content::AddFile("wolf.yaml",
                     "AnimatorController: {parameters: {Other: 0, Rate: 1}, states: {Run: {speed: Rate}}}");
    Animator& animator = Make("{controller: hero, parameters: {Rate: 2}}");
    RunFrames();
    // Wraps bow, which itself wraps hero. Both replace CustomAnimation, and the outer one wins.
    animator.SetController(AnimatorController::Override(Content::Load<AnimatorController>("bow"), "CustomAnimation",
                                                        Content::Load<AnimationClip>("at3")));
    const auto overrides = animator.Controller()->Overrides();
    ASSERT_EQ(overrides.size(), 2U);
    EXPECT_EQ(overrides[0].second, Content::Load<AnimationClip>("at1"));
    EXPECT_EQ(overrides[1].first->Name(), "CustomAnimation");
    EXPECT_EQ(overrides[1].second, Content::Load<AnimationClip>("at3"));
    // Hero lists the same clips with no replacement, so the wrapping left it as it was.
    EXPECT_EQ(Content::Load<AnimatorController>("hero")->Overrides()[1].second, nullptr);
    RunFrames();
    EXPECT_EQ(ArmHeight(), 1);
    // Rate is still 2, so the frames before and after the swap add 0.25 each: the state's time
    // went on as well.
    EXPECT_FLOAT_EQ(animator.State().normalizedTime, 0.5F);
    animator.Play("Cast");
    RunFrames();
    EXPECT_EQ(ArmHeight(), 3);

    animator.SetController(Content::Load<AnimatorController>("wolf"));
    RunFrames();
    // The wolf has other states, so Run begins at 0, but Rate keeps its 2 over the wolf's own 1.
    // It is matched by name, as it stands second in this list.
    EXPECT_FLOAT_EQ(animator.State().normalizedTime, 0.25F);
    // Run has no clip, so the arm is back in its rest pose.
    EXPECT_EQ(ArmHeight(), 0);
}

TEST_F(AnimatorTest, AStateIsKnownByTheNumberOfItsNameAlsoUnderAnOverride)
{
    // Fixed, so that a number kept anywhere means the same state in every run.
    EXPECT_EQ(StateNameHash("Default"), static_cast<int>(0x19DC307EU));
    EXPECT_NE(StateNameHash("Default"), StateNameHash("Defaulu"));

    Content::AddFile("two.yaml", "AnimatorController: {states: {Default: at0, Other: at1}}");
    Animator& animator = Make("{controller: two}");
    EXPECT_EQ(animator.State().shortNameHash, StateNameHash("Default"));
    // An override replaces a state's clip and not its name, so the number must stay the same.
    animator.SetController(AnimatorController::Override(Content::Load<AnimatorController>("two"), "Other",
                                                        Content::Load<AnimationClip>("at2")));
    animator.Play("Other");
    RunFrames();
    EXPECT_EQ(animator.State().shortNameHash, StateNameHash("Other"));
    EXPECT_EQ(animator.State(1).shortNameHash, 0) << "a layer that is not there";
}

TEST_F(AnimatorTest, RootMotionMovesTheModelOnlyWhenAsked)
{
    Animator& animator = Make("{clip: {loop: true, ease: Linear, rootMotion: {0: 0, 1: [0, 0, 2]}}}");
    animator.GetNode().SetLocalEuler({0, 90, 0});
    RunFrames(4);
    animator.SetApplyRootMotion(true);
    RunFrames(12);
    // The first four frames do not count and are not made up for. The other twelve cover one and a
    // half loops of 2 each, which is 3, and the yaw of 90 degrees turns forward into x. The motion
    // adds up across the loop's seam instead of jumping back.
    EXPECT_THAT(animator.GetNode().Position(), IsNear({3, 0, 0}));
}

TEST_F(AnimatorTest, DrivesWidgetsAndMaterialsInRealTime)
{
    Node& panel = Build(R"(
Rect: {size: [10, 10], at: [5, 0]}
CanvasGroup: {}
children: {Frame: {Image: {}}, Hole: {Model: {}}}
Animator:
  time: Real
  clip:
    length: 0.25
    tracks:
      position: [0, 7]
      alpha: {0: 0, 1: 1}
      Frame.color: {0: "#000000", 1: "#ff0000"}
      Hole._Edge: {0: 2, 1: 4}
)");
    // Game time almost stands still, so only an animator in real time gets anywhere. One frame is
    // half of the 0.25 s, and each value below is halfway between its keys, apart from the
    // position, which is added to the panel's own.
    Time::SetScale(1e-5F);
    RunFrames();
    EXPECT_EQ(panel.Get<Rect>().Offset(), Vec2(5, 7));
    EXPECT_FLOAT_EQ(panel.Get<CanvasGroup>().Alpha(), 0.5F);
    EXPECT_EQ(panel.FindInChildren<Graphic>()->GetColor(), (Color{0.5F, 0, 0, 1}));
    EXPECT_FLOAT_EQ(panel.FindInChildren<Visual>()->GetMaterial().GetFloat("_Edge"), 3);
}

TEST_F(AnimatorTest, OverridesMayNotBeBuiltOnEachOther)
{
    Content::AddFile("own.yaml", "AnimatorController: {base: own}");
    Content::AddFile("ping.yaml", "AnimatorController: {base: pong}");
    Content::AddFile("pong.yaml", "AnimatorController: {base: ping}");
    EXPECT_THAT(LoadErrorOf("Animator: own"), HasSubstr("own.yaml:1: this controller and its `base`"));
    // Loading ping needs pong, which needs ping again, so the error names the file that closes the
    // circle.
    EXPECT_THAT(LoadErrorOf("Animator: ping"), HasSubstr("pong.yaml:1: this controller and its `base`"));
}

TEST_F(AnimatorTest, MistakesAreRefusedOnLoading)
{
    const std::pair<std::string, const char*> cases[] = {
        {"{clip: {tracks: {Arm.rotaton: 0}}}", "cannot drive 'rotaton'"},
        {"{clip: {tracks: {scale: {0: 0, 1.5: 1}}}}", "not a time from 0 to 1"},
        {"{clip: {tracks: {scale: {1 Springy: 1}}}}", "no ease 'Springy'"},
        {"{controller: {states: {A: {next: B}}}}", "no state 'B'"},
        {"{controller: {states: {A: {to: {A: Go}}}}}", "no parameter 'Go'"},
        {"{controller: {states: {A: {to: {A: Go >> 1}}}}}", "is not a test"},
        {"{controller: {states: {A: {clips: {0: at0}}}}}", "`blend` with `clips`"},
        {"{controller: {base: {states: {A: at0}}, overrides: {B: at1}}}", "no clip 'B'"}};
    for (const auto& [fields, cause] : cases) {
        // The line break puts the animator on the second line, which the message has to name.
        EXPECT_THAT(LoadErrorOf("\nAnimator: " + fields), testing::AllOf(HasSubstr(":2:"), HasSubstr(cause)));
    }
}

} // namespace
} // namespace tests
