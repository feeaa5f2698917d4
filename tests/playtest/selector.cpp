/*
 * Turns the text of a selector into segments split at each slash, and resolves them against the
 * scenes as they are at the time of the call. Each segment searches the scenes from the top and
 * keeps the nodes that fit and lie below a match of the segment before.
 */
#include "tests/playtest/selector.h"

#include "engine/base/text.h"
#include "engine/scene/scenes.h"

namespace playtest {
namespace {

using namespace engine;
using Nodes = std::vector<Ref<Node>>;

constexpr std::string_view kTagPrefix = "tag:";
constexpr std::string_view kCopySuffix = "(Clone)";

// Parents come before their children, which is the order that ordinals count in. In an active
// search, an inactive node ends the walk for everything below it too.
void Collect(Node& node, Search search, const std::function<bool(const Node&)>& fits, Nodes& found)
{
    if (search == Search::Active && !node.IsActive()) {
        return;
    }
    if (fits(node)) {
        found.emplace_back(node);
    }
    for (const auto& child : node.ChildList()) {
        Collect(*child, search, fits, found);
    }
}

// A node is not its own ancestor, so "Panel/Panel" needs one Panel inside another.
bool IsBelowAny(const Node& node, const Nodes& ancestors)
{
    return std::ranges::any_of(ancestors,
                               [&](const Ref<Node>& above) { return above != &node && node.IsInside(*above); });
}

} // namespace

Selector::Selector(std::string text) : m_text(std::move(text))
{
    for (const std::string& segment : Split(m_text, '/')) {
        m_segments.push_back(ReadSegment(segment));
    }
}

Selector::Segment Selector::ReadSegment(std::string_view text)
{
    Segment segment;
    // The last # counts, so "Card#2" gives the name "Card" and the ordinal 2, while "Card#0" is
    // refused.
    if (const std::size_t mark = text.rfind('#'); mark != std::string_view::npos) {
        segment.ordinal = ParseInt(text.substr(mark + 1));
        if (segment.ordinal.value_or(0) < 1) {
            throw Error("in \"{}\", a number from 1 up must follow the #", text);
        }
        text = text.substr(0, mark);
    }
    segment.isTag = text.starts_with(kTagPrefix);
    segment.name = text.substr(segment.isTag ? kTagPrefix.size() : 0);
    return segment;
}

bool Selector::Segment::Fits(const Node& node) const
{
    if (isTag) {
        return node.HasTag(name);
    }
    std::string_view own = node.Name();
    // The name is compared before each cut, so "Foe(Clone)(Clone)" answers to "Foe", to
    // "Foe(Clone)" and to its full name.
    while (own != name && own.ends_with(kCopySuffix)) {
        own.remove_suffix(kCopySuffix.size());
    }
    return own == name;
}

Nodes Selector::FindAll(Search search) const
{
    // Unset means that no segment has been searched yet and any depth will do. An empty list is
    // different: it leaves the later segments nothing to lie below.
    std::optional<Nodes> found;
    for (const Segment& segment : m_segments) {
        found = FindNodes(search,
                          [&](const Node& node) { return segment.Fits(node) && (!found || IsBelowAny(node, *found)); });
        // The ordinal narrows the matches before the next segment looks below them: "Card#2/Buy"
        // searches only the second Card, counted over all scenes. An ordinal past the end leaves
        // none.
        if (segment.ordinal) {
            found = *segment.ordinal <= Count(*found) ? Nodes{At(*found, *segment.ordinal - 1)} : Nodes{};
        }
    }
    return found.value_or(Nodes{});
}

std::string Selector::ExplainAbsence() const
{
    const Nodes all = FindAll(Search::All);
    if (all.empty()) {
        return fmt::format("there is no {}", m_text);
    }
    // Climbs from the first match to the nearest node that is itself switched off, so a missing
    // "Shop/Buy" may be blamed on the Shop. Running out of parents means that nothing above this
    // match is off.
    Ref<Node> off = all.front();
    while (off && off->IsActiveSelf()) {
        off = off->Parent();
    }
    return off ? fmt::format("{} is switched off", off->Path()) : fmt::format("there is no active {}", m_text);
}

void Read(Selector& out, const Word& word)
{
    out = Selector(word.text);
}

Nodes FindNodes(Search search, const std::function<bool(const Node&)>& fits)
{
    Nodes found;
    for (const Ref<Node>& top : Scenes::TopNodes()) {
        Collect(*top, search, fits, found);
    }
    return found;
}

} // namespace playtest
