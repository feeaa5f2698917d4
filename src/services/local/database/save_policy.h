#pragma once

#include "services/local/database/tree_policy.h"

namespace services {

/// The default database: Save/{uid} is its owner's alone, anyone signed in may count Save/Counter/Player up by one,
/// and the live settings beside Save are read-only.
class SavePolicy : public TreePolicy {
public:
    bool MayRead(const Caller& caller, const DatabasePath& path) const override;
    bool MayWrite(const Caller& caller, const DatabasePath& path, const engine::Json& value,
                  const Tree& tree) const override;
};

} // namespace services
