// Conditions on what shows, and steps that record it.

#include "engine/base/text.h"
#include "engine/render/particle_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "tests/playtest/playtest.h"
#include "tests/playtest/selector.h"
#include "tests/playtest/sight.h"

namespace playtest {
namespace {

using namespace engine;

// Narrows the found objects to those that are drawn. The order of FindAll is kept, so front() is
// the first match that shows.
std::vector<Ref<Node>> Showing(const Selector& object)
{
    std::vector<Ref<Node>> nodes = object.FindAll();
    std::erase_if(nodes, [](const Ref<Node>& node) { return !Shows(*node); });
    return nodes;
}

// Tells two failures apart: no object is found, which the selector explains, or objects are found
// but none of them is drawn. One drawn match is enough.
Verdict ObjectShows(Playtest& /*test*/, const Selector& object)
{
    const std::vector<Ref<Node>> active = object.FindAll();
    if (active.empty()) {
        return {false, object.ExplainAbsence()};
    }
    // The finding is built even when the verdict holds. That calls front(), which needs the check
    // for an empty list above.
    return {std::ranges::any_of(active, [](const Ref<Node>& node) { return Shows(*node); }),
            fmt::format("{} is active, but nothing of it is drawn on the screen", active.front()->Path())};
}

// Does not ask whether the object is drawn, so an active emitter off the screen counts too.
Verdict GivesOffParticles(Playtest& /*test*/, const Selector& object)
{
    const std::vector<Ref<Node>> active = object.FindAll();
    if (active.empty()) {
        return {false, object.ExplainAbsence()};
    }
    const bool alive = std::ranges::any_of(active, [](const Ref<Node>& node) {
        const Ref<ParticleSystem> particles = node->Find<ParticleSystem>();
        // A match may have no particle system, so the reference is tested before it is used. Such
        // an object counts as giving off nothing.
        return particles && particles->ParticleCount() > 0;
    });
    return {alive, fmt::format("{} has no particles in the air", active.front()->Path())};
}

// Holds for an object that is not drawn, for one that no longer exists and for a name that nothing
// ever had. Use IsHidden where a misspelling must be noticed.
Verdict IsGone(Playtest& /*test*/, const Selector& object)
{
    const std::vector<Ref<Node>> showing = Showing(object);
    return showing.empty() ? Verdict{true} : Verdict{false, showing.front()->Path() + " shows"};
}

/// The object must exist, so that a misspelt name cannot pass.
Verdict IsHidden(Playtest& test, const Selector& object)
{
    // The plain search would miss inactive objects and report them as absent, although being
    // inactive is one way of being hidden.
    return object.FindAll(Search::All).empty() ? Verdict{false, object.ExplainAbsence()} : IsGone(test, object);
}

// With 0 times this also holds when no such object exists, as IsGone does.
Verdict ShowsTimes(Playtest& /*test*/, const Selector& object, int times)
{
    const int count = Count(Showing(object));
    return {count == times, fmt::format("it shows {} times", count)};
}

template <bool Enabled>
Verdict ButtonIs(Playtest& test, const Selector& object)
{
    const std::vector<Ref<Node>> showing = Showing(object);
    if (showing.empty()) {
        // Reached only when no match is drawn, so ObjectShows cannot hold here and serves to give
        // the reason. A button out of sight is thus neither enabled nor disabled.
        return ObjectShows(test, object);
    }
    // Only the first match that shows is judged. The finding names the opposite state because it
    // is read on failure: ButtonIs<true> fails when the button is disabled.
    return {showing.front()->Get<Button>().AcceptsClicks() == Enabled,
            fmt::format("{} is {}", showing.front()->Path(), Enabled ? "disabled" : "enabled")};
}

// Holds if one visible text inside the object equals the wanted text as a whole. With "Gold" and
// "5" inside, "5" holds and "Gold 5" does not.
Verdict Reads(Playtest& /*test*/, const Selector& object, const std::string& wanted)
{
    const std::vector<Ref<Node>> nodes = object.FindAll();
    if (nodes.empty()) {
        return {false, object.ExplainAbsence()};
    }
    Json::Array found;
    for (const Ref<Text>& text : VisibleTexts()) {
        // Asking for any enclosing match adds each text once, even where one matched object lies
        // inside another.
        if (std::ranges::any_of(nodes, [&](const Ref<Node>& node) { return text->GetNode().IsInside(*node); })) {
            found.emplace_back(text->PlainText());
        }
    }
    // An empty wanted text means that the object shows no text at all. The finding is written as
    // JSON, which keeps several texts apart and makes line breaks visible.
    const bool holds = wanted.empty() ? found.empty() : std::ranges::count(found, Json(wanted)) > 0;
    return {holds, fmt::format("it reads {}", Json(found).Write())};
}

// A part of a text is enough here, unlike in Reads. The finding matters on success too, because
// TextIsGone passes it on.
Verdict TextShows(Playtest& /*test*/, const std::string& part)
{
    for (const Ref<Text>& text : VisibleTexts()) {
        if (Contains(text->PlainText(), part)) {
            return {true, text->GetNode().Path() + " has that text"};
        }
    }
    return {false, "no visible text has that"};
}

Verdict TextIsGone(Playtest& test, const std::string& part)
{
    const Verdict shows = TextShows(test, part);
    // When the text is still there, the finding of TextShows already says where, so it serves as
    // the reason for this failure.
    return {!shows.holds, shows.finding};
}

// Holds when no text is visible. Otherwise the finding names every text that overflows, not just
// the first.
Verdict AllTextsFit(Playtest& /*test*/)
{
    std::vector<std::string> overflowing;
    for (const Ref<Text>& text : VisibleTexts()) {
        if (text->Overflows()) {
            overflowing.push_back(text->GetNode().Path());
        }
    }
    return {overflowing.empty(), "these overflow: " + Join(overflowing, ", ")};
}

void ListVisible(Playtest& test)
{
    test.Start();
    fmt::print("Visible at {}:\n{}", test.CurrentLine().place, DescribeVisible());
}

void TakeScreenshot(Playtest& test, const std::string& name)
{
    test.SaveScreenshot(name);
}

/// One picture a frame, numbered from NAME-000, from which a film can be made.
void TakeScreenshots(Playtest& test, const std::string& name, int count)
{
    // The picture is taken before the frame runs, so NAME-000 shows the state in which the step
    // began. Three frames give 000, 001 and 002. From 1000 on the number grows to four digits, and
    // sorting by name puts 1000 before 101.
    for (int frame = 0; frame < count; ++frame) {
        test.SaveScreenshot(fmt::format("{}-{:03}", name, frame));
        test.RunFrames(1);
    }
}

} // namespace

Vocabulary ScreenVocabulary()
{
    return {
        .steps =
            {
                {"list", ListVisible},
                {"screenshot NAME", TakeScreenshot},
                {"screenshot NAME for N frames", TakeScreenshots},
            },
        .conditions =
            {
                {"OBJECT shows", ObjectShows},
                {"OBJECT gives off particles", GivesOffParticles},
                {"OBJECT shows N times", ShowsTimes},
                {"OBJECT is hidden", IsHidden},
                {"OBJECT is gone", IsGone},
                {"OBJECT is enabled", ButtonIs<true>},
                {"OBJECT is disabled", ButtonIs<false>},
                {"OBJECT reads TEXT", Reads},
                {"text TEXT shows", TextShows},
                {"text TEXT is gone", TextIsGone},
                {"all texts fit", AllTextsFit},
            },
    };
}

} // namespace playtest
