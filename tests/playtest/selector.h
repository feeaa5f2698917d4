#pragma once

#include "engine/scene/node.h"
#include "tests/playtest/words.h"

#include <optional>

namespace playtest {

/// How a script names objects: `Play`, `Shop/Buy` (a Buy at any depth inside a Shop), `Card#2` (the second that is
/// active) or `tag:Enemy`. A copy answers to its original's name too.
class Selector {
public:
    Selector() = default;
    explicit Selector(std::string text);

    const std::string& Text() const { return m_text; }

    /// Depth first.
    std::vector<engine::Ref<engine::Node>> FindAll(engine::Search search = engine::Search::Active) const;

    /// Why no active object answers to it.
    std::string ExplainAbsence() const;

private:
    struct Segment {
        bool Fits(const engine::Node& node) const;

        std::string name;
        bool isTag = false;
        std::optional<int> ordinal; ///< From 1.
    };

    static Segment ReadSegment(std::string_view text);

    std::string m_text;
    std::vector<Segment> m_segments;
};

void Read(Selector& out, const Word& word);

/// Every node of every scene that fits, depth first.
std::vector<engine::Ref<engine::Node>> FindNodes(engine::Search search,
                                                 const std::function<bool(const engine::Node&)>& fits);

} // namespace playtest
