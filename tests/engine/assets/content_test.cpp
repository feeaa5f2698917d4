/*
 * Builds node trees from short YAML texts, then checks the live objects or the error text that
 * comes out. Fuel, Spark, BlueSpark and Lamp describe their fields and are registered, which lets
 * the texts name them. A test first puts its files in place with Content::AddFile, then goes
 * through Build, Spawn, Content::Load, Content::Template or Scenes and reads the components back.
 * Lamp mixes plain values, references, a shared asset, owned objects and actions, because loading
 * and copying treat these differently.
 */
#include "engine/assets/compose.h"
#include "engine/assets/tree_builder.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Fuel : Asset {
    static void Describe(Type<Fuel>& type) { type.Field("heat", &Fuel::heat); }

    // Runs once the fields hold their values, so {heat: -1} gets as far as this check. The loader
    // is expected to put the file position in front of the thrown text, as in ":1: heat cannot be
    // negative".
    void OnLoaded() override
    {
        if (heat < 0) {
            throw Error("heat cannot be negative");
        }
    }

    int heat = 0;
};

struct Spark : Configurable {
    static void Describe(Type<Spark>& type) { type.Field("at", &Spark::at); }

    Ref<Node> at;
};

// Accepts "at" in YAML through the inherited Describe. A copy that lost the dynamic type would
// turn it into a plain Spark.
struct BlueSpark : Spark {};

/// What a typical component costs to write: fields, a reference, an action and a routine.
struct Lamp : Component {
    // YAML writes these names as they stand, and the error for a wrong one lists them in this
    // order.
    enum class Glow { dim, bright };

    static void Describe(Type<Lamp>& type)
    {
        type.Field("level", &Lamp::level);
        type.Field("glow", &Lamp::glow);
        type.Field("next", &Lamp::next);
        type.Field("fuel", &Lamp::fuel);
        type.Field("sparks", &Lamp::sparks);
        type.Field("onLit", &Lamp::onLit);
        type.Action("Raise", &Lamp::Raise);
    }

    // Adds only after a frame has passed, so whoever invokes the action must run a frame before
    // the new level can be read.
    Routine Raise(int by)
    {
        co_await NextFrame();
        level += by;
    }

    int level = 0;
    Glow glow = Glow::dim;
    Ref<Lamp> next;
    // One object for every lamp that names the same asset path, and a copied lamp goes on sharing
    // it.
    std::shared_ptr<Fuel> fuel;
    // Owned by this lamp alone, so a copy needs new objects, each of the element's real type.
    std::vector<std::unique_ptr<Spark>> sparks;
    ActionList onLit;
};

ENGINE_REGISTER(Fuel);
ENGINE_REGISTER(Spark);
ENGINE_REGISTER(BlueSpark);
ENGINE_REGISTER(Lamp);

using ContentFiles = tests::WorldTest;

TEST_F(ContentFiles, ParametersThatAFileDoesNotDeclareGoOnToItsBases)
{
    // The level 7 given to bright_post replaces its own 2 and travels on to post, which declares
    // the parameter. Glow is not given again, so bright_post's value stands. A name that no file
    // in the chain declares, such as height, is an error.
    Content::AddFile("post.yaml", "{params: {level: 1, glow: ~}, Lamp: {level: $level, glow: $glow}}");
    Content::AddFile("bright_post.yaml", "{extends: post, with: {level: 2, glow: bright}}");

    const Lamp& lamp = Build("{extends: bright_post, with: {level: 7}}").Get<Lamp>();
    EXPECT_EQ(lamp.level, 7);
    EXPECT_EQ(lamp.glow, Lamp::Glow::bright);
    EXPECT_THAT(LoadErrorOf("{extends: bright_post, with: {height: 7}}"),
                testing::HasSubstr("no parameter \"height\""));
}

TEST_F(ContentFiles, ExtendsMergesOverridesAndFillsParameters)
{
    // $level fills a field and also the argument of an action, so one value has to reach both
    // places.
    Content::AddFile("post.yaml", R"(
name: Post
params: {level: 1, glow: ~}
Lamp: {level: $level, glow: $glow, onLit: Raise($level)}
children:
  Left: {Lamp: {level: 5, glow: bright}}
  Right: {Lamp: }
)");
    Node& street = Build(R"(
children:
  Corner:
    extends: post
    with: {level: 3}
    children:
      Extra:
      Left: {Lamp: {level: 6}}
      Right: !remove
)");
    Node& corner = *street.FindChild("Corner");
    // Left from the base and the added Extra make two, since Right is removed. Left stays first
    // although Extra is written ahead of it.
    EXPECT_EQ(corner.ChildCount(), 2);
    EXPECT_EQ(corner.Child(0).Get<Lamp>().level, 6);
    // The override of Left names only level, so glow keeps what the base gave it.
    EXPECT_EQ(corner.Child(0).Get<Lamp>().glow, Lamp::Glow::bright);
    // Corner starts at level 3 and its action is Raise(3), which makes 6 after one frame.
    corner.Get<Lamp>().onLit.Invoke();
    RunFrames();
    EXPECT_EQ(corner.Get<Lamp>().level, 6);
}

TEST_F(ContentFiles, ACopyOfALiveNodeLeadsIntoItselfAndSharesAssets)
{
    Content::AddFile("oil.yaml", "Fuel: {heat: 4}");
    // Wick carries two lamps, and #spare picks the second. The references cover a component, a
    // node inside an owned object and the targets of actions, all within the subtree that gets
    // copied.
    Node& original = Build(R"(
name: Lantern
Lamp:
  next: Wick#spare
  fuel: oil
  sparks: [BlueSpark: {at: Wick}, Spark]
  onLit: [Wick#spare.SetEnabled(false), Wick.SetActive(false)]
children:
  Wick: {Lamp: , Lamp#spare: }
)");
    Lamp& outsider = Node::Create("outsider").Add<Lamp>();
    // Changed after loading, so a copy made from the YAML instead of the live object would show
    // level 0.
    original.Get<Lamp>().level = 9;
    original.Get<Lamp>().next->next = outsider;

    const Ref<Lamp> copy = Spawn(original.Find<Lamp>());
    Node& wick = copy->GetNode().Child(0);
    EXPECT_EQ(copy->GetNode().Name(), "Lantern(Clone)");
    EXPECT_EQ(copy->level, 9);
    EXPECT_EQ(copy->next, wick.FindAll<Lamp>().at(1));
    // The outsider lies beyond the copied subtree, so the reference to it is kept and not
    // redirected.
    EXPECT_EQ(copy->next->next, &outsider);
    EXPECT_EQ(copy->fuel, Content::Load<Fuel>("oil"));
    ASSERT_TRUE(dynamic_cast<BlueSpark*>(copy->sparks.at(0).get()));
    EXPECT_EQ(copy->sparks[0]->at, &wick);

    copy->onLit.Invoke();
    // Both halves must be false: each action has to hit the copy's own Wick, and the next line
    // shows that the original's is untouched.
    EXPECT_FALSE(copy->next->IsEnabled() || wick.IsActive());
    EXPECT_TRUE(original.Child(0).IsActive());
}

TEST_F(ContentFiles, AnAssetPathIsOneSharedObjectAndAMissingOneIsNone)
{
    Content::AddFile("oil.yaml", "Fuel: {heat: 4}");
    const std::shared_ptr<Fuel> oil = Content::Load<Fuel>("oil");
    ASSERT_TRUE(oil);
    EXPECT_EQ(Content::Load<Fuel>("oil"), oil);
    EXPECT_EQ(Content::Load<Fuel>("gone"), nullptr);
}

TEST_F(ContentFiles, TheNearestNodeOfANameWins)
{
    Node& root = Build(R"(
children:
  A: {Lamp: {next: Bulb}, children: {Bulb: {Lamp: {next: B}}}}
  B: {Lamp: {next: Bulb}, children: {Bulb: {Lamp: {next: ..}}}}
)");
    std::vector<std::string> targets;
    // Lamps come parent first: A, A/Bulb, B, B/Bulb. A and B each find the Bulb below themselves,
    // A/Bulb reaches B higher up the tree, and ".." is the parent. Cutting off the root's name
    // leaves paths such as "/A/Bulb".
    for (const Ref<Lamp>& lamp : root.FindAllInChildren<Lamp>()) {
        targets.push_back(lamp->next->GetNode().Path().substr(root.Name().size()));
    }
    EXPECT_THAT(targets, ElementsAre("/A/Bulb", "/B", "/B/Bulb", "/B"));
}

TEST_F(ContentFiles, TemplatesMayReferToEachOtherAndFailTogether)
{
    // Each file needs the other, so a template must be available to references before its own
    // loading is complete.
    Content::AddFile("hen.yaml", "Lamp: {next: !template egg}");
    Content::AddFile("egg.yaml", "Lamp: {next: !template hen}");
    const Ref<Lamp> hen = Content::Template<Lamp>("hen");
    EXPECT_EQ(hen->next->next, hen);
    EXPECT_FALSE(hen->GetNode().IsActive());
    EXPECT_FALSE(Content::Template("../hen"));

    // The faulty level is in broken, yet sound has to fail as well, even when asked for
    // afterwards: a template kept from the first attempt would refer to one that failed.
    Content::AddFile("sound.yaml", "Lamp: {next: !template broken}");
    Content::AddFile("broken.yaml", "Lamp: {next: !template sound, level: x}");
    EXPECT_THROW(Content::Template("broken"), ContentError);
    EXPECT_THROW(Content::Template("sound"), ContentError);
}

TEST_F(ContentFiles, ATreeTellsWhichFilesWentIntoItAndWhatItsFieldsReferTo)
{
    Content::AddFile("wick.yaml", "Lamp: {level: 2}");
    Content::AddFile("post.yaml", "{Lamp: {next: Wick}, children: {Wick: {extends: wick}}}");
    Content::AddFile("street.yaml", "{extends: post, children: {Sign: {Lamp: {next: !template wick}}}}");
    std::vector<std::string> pieces;
    Compose("street", pieces);
    // The composed file itself is not listed, only what it extends, directly or through other
    // files.
    EXPECT_THAT(pieces, ElementsAre("post", "wick")) << "a !template is a reference, not a piece";

    std::vector<std::string> referred;
    // The hook receives the object referred to, not the one holding the field: Sign's lamp yields
    // "wick by next". It captures a local list, so it must be cleared before that list goes away.
    SetReferenceHook([&referred](const Object& object, std::string_view field) {
        referred.push_back(fmt::format("{} by {}", dynamic_cast<const Component&>(object).GetNode().Path(), field));
    });
    const Ref<Node> street = Content::Template("street");
    SetReferenceHook({});
    EXPECT_THAT(referred, testing::UnorderedElementsAre("wick by next", "street/Wick by next"));
    EXPECT_EQ(street->FindChild("Sign")->Get<Lamp>().next, Content::Template<Lamp>("wick"));
}

TEST_F(ContentFiles, AMistakeNamesItsFileLineAndCause)
{
    Content::AddFile("ping.yaml", "extends: pong");
    Content::AddFile("pong.yaml", "\nextends: ping");
    Content::AddFile("bad_base.yaml", "\n\nLamp: {level: high}");
    // Each message is only a part of the full text. A mistake inside a base is placed in the
    // base's file, while a wrong parameter is placed at the "with" that passes it.
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\nLamp: {level: 1", ".yaml:3: did not find expected"},
        {"name: a\n\ntag: \xff", ".yaml:3: invalid leading UTF-8"},
        {"name: a\nLump:", ".yaml:2: unknown type \"Lump\""},
        {"Lamp:\n  lewel: 1", ".yaml:2: Lamp has no field \"lewel\""},
        {"postion: 1", ".yaml:1: Node has no field \"postion\""},
        {"Lamp: {level: 1.5}", ":1: expected a whole number, found \"1.5\""},
        {"Lamp: {glow: off}", ":1: \"off\" is not one of: dim, bright"},
        {"position: [1, 2]", ":1: expected 3 numbers"},
        {"layer: Attic", ":1: unknown layer"},
        {"Lamp:\nLamp:", ":2: \"Lamp\" is written twice"},
        {"Lamp: {next: Nowhere}", ":1: there is no node \"Nowhere\""},
        {"Lamp: {next: A}\nchildren: {A: }", "has no Lamp"},
        {"Lamp: {next: X}\nchildren: {A: {children: {X: }}, B: {children: {X: }}}", ":1: \"X\" could be"},
        {"Lamp: {next: !template gone}", ":1: there is no template gone"},
        {"Lamp: {fuel: gone}", ":1: there is no asset gone"},
        {"Lamp: {fuel: {Fuel: {heat: -1}}}", ":1: heat cannot be negative"},
        {"Lamp: {sparks: [Fuel]}", ":1: Fuel is not a Spark"},
        {"Fuel:", ":1: Fuel is not a component"},
        {"Lamp: {onLit: Lower}", ":1: unknown action \"Lower\""},
        {"Lamp: {onLit: Raise}", ":1: this action needs an argument"},
        {"Lamp: {level: $missing}", ":1: this file declares no parameter \"missing\""},
        {"Lamp: !remove", ":1: there is nothing of this name to remove"},
        {"extends: gone", ":1: there is no content file gone.yaml"},
        {"extends: ping", "pong.yaml:2: these files contain each other"},
        {"extends: bad_base", "bad_base.yaml:3: expected a whole number"},
        {"extends: bad_base\nwith: {size: 1}", ":2: what this extends has no parameter \"size\""},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT(LoadErrorOf(yaml), HasSubstr(message)) << yaml;
    }
}

TEST_F(ContentFiles, AWrongSceneAddsNothing)
{
    // Good could be built without trouble, but Bad refers to a missing node. Both ways of loading
    // must throw and leave no top node behind, not even Good.
    Content::AddFile("scenes/Half.yaml", "children: {Good: {Lamp: }, Bad: {Lamp: {next: Gone}}}");
    EXPECT_THROW(Await(Scenes::Load("Half")), ContentError);
    EXPECT_THROW(Scenes::Open("Half"), ContentError);
    EXPECT_TRUE(Scenes::TopNodes().empty());
}

} // namespace
} // namespace engine
