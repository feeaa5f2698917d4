/*
 * Decides which paths a caller may read or write. Paths outside Save are readable by everyone and
 * writable by nobody, a player has full access to the record under their own uid, and a signed-in
 * caller may also read the player counter and raise it by one.
 */
#include "services/local/database/save_policy.h"

namespace services {
namespace {

using engine::Json;

constexpr std::string_view kSave = "Save";

bool IsSetting(const DatabasePath& path)
{
    return !path.Keys().empty() && path.Keys()[0] != kSave;
}

bool IsInOwnRecord(const Caller& caller, const DatabasePath& path)
{
    // An empty uid matches nothing, since paths hold no empty keys.
    return path.Keys().size() >= 2 && path.Keys()[0] == kSave && path.Keys()[1] == caller.uid;
}

bool MayCount(const Caller& caller, const DatabasePath& path)
{
    return !caller.uid.empty() && path == DatabasePath("Save/Counter/Player");
}

bool IsOneMore(const Json& next, const Json& current)
{
    // Comparing first keeps the subtraction from overflowing. After 7, 8 passes and 9 does not; an
    // absent counter is null and refuses every value.
    return next.IsInteger() && current.IsInteger() && next.As<std::int64_t>() > current.As<std::int64_t>() &&
           next.As<std::int64_t>() - 1 == current.As<std::int64_t>();
}

} // namespace

bool SavePolicy::MayRead(const Caller& caller, const DatabasePath& path) const
{
    return IsSetting(path) || IsInOwnRecord(caller, path) || MayCount(caller, path);
}

bool SavePolicy::MayWrite(const Caller& caller, const DatabasePath& path, const Json& value, const Tree& tree) const
{
    return IsInOwnRecord(caller, path) || (MayCount(caller, path) && IsOneMore(value, tree.Get(path)));
}

} // namespace services
