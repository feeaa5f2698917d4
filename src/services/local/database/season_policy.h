#pragma once

#include "services/local/database/tree_policy.h"

namespace services {

/// The season database: anyone may read it, a player writes only their own leaderboard rows, and a season that has
/// ended makes way for the next.
class SeasonPolicy : public TreePolicy {
public:
    explicit SeasonPolicy(std::int64_t seasonMilliseconds) : m_length(seasonMilliseconds) {}

    /// The keys of a first season that begins at `time`.
    engine::Json FirstSeason(std::int64_t time) const;

    bool MayRead(const Caller& /*caller*/, const DatabasePath& /*path*/) const override { return true; }
    bool MayWrite(const Caller& caller, const DatabasePath& path, const engine::Json& value,
                  const Tree& tree) const override;
    void CatchUp(Tree& tree, std::int64_t time) const override;

private:
    std::int64_t m_length;
};

} // namespace services
