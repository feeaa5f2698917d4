#pragma once

#include "services/local/database/tree.h"

#include <cstdint>

namespace services {

/// Who made a request, and when.
struct Caller {
    std::string uid; ///< Empty when nobody is signed in.
    std::int64_t time = 0;
};

/// The server's side of one database: what a player may do in it, and what happens there by itself.
class TreePolicy {
public:
    virtual ~TreePolicy() = default;

    virtual bool MayRead(const Caller& caller, const DatabasePath& path) const = 0;
    virtual bool MayWrite(const Caller& caller, const DatabasePath& path, const engine::Json& value,
                          const Tree& tree) const = 0;

    /// Does what has fallen due by `time`. Runs before each request.
    virtual void CatchUp(Tree& /*tree*/, std::int64_t /*time*/) const {}
};

} // namespace services
