#pragma once

#include "engine/reflect/value.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A test over named numbers and flags, written `Armed and not Casting or Speed > 0.1`. `and` binds before `or`.
struct Predicate {
    enum class Relation { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    /// One name compared with one number; a flag is 0 or 1.
    struct Term {
        bool Accepts(double value) const;

        std::string name;
        Relation relation = Relation::NotEqual;
        double operand = 0;
        int slot = -1; ///< Free for the owner to note where the name's value is kept.
    };
    using Clause = std::vector<Term>;

    /// The first clause whose terms all hold, or null. `valueOf` answers the value of a term's name.
    template <class Lookup>
    const Clause* FindHolding(const Lookup& valueOf) const
    {
        for (const Clause& clause : clauses) {
            if (std::ranges::all_of(clause, [&](const Term& term) { return term.Accepts(valueOf(term)); })) {
                return &clause;
            }
        }
        return nullptr;
    }

    /// Until content sets it, it is one empty clause, which always holds.
    bool IsTrivial() const { return clauses.front().empty(); }

    std::vector<Clause> clauses{{}};
};

void ReadValue(Predicate& out, const Value& value);

/// A number, or a flag as 0 or 1; nothing for any other text.
std::optional<double> ParseNumberOrFlag(std::string_view text);

} // namespace engine
