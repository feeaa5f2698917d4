/*
 * Stores one JSON tree as rows, one for each leaf, and builds nodes back from them. Writing goes
 * from a value through LeavesOf, which flattens and checks it, to Insert; reading selects a range
 * of rows and lets Assemble nest them again. Both sides depend on RowPath for the form of a path,
 * and on no leaf having rows below it, which Set maintains. GetLastByChild takes the ranking index
 * when that alone can answer, and otherwise reads and sorts the whole list.
 */
#include "services/local/database/tree.h"

#include "engine/base/text.h"
#include "services/service_error.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace services {
namespace {

using engine::Json;

constexpr std::size_t kMaxKeyBytes = 768;
constexpr std::size_t kMaxDepth = 32;

struct Leaf {
    DatabasePath path;
    Json value;
};

void Require(bool holds, const char* rule)
{
    if (!holds) {
        throw ServiceError(ErrorCode::InvalidArgument, rule);
    }
}

// The ban on the slash keeps row paths unambiguous, since RowPath joins keys with it.
void CheckKey(std::string_view key)
{
    // The byte is unsigned so that the upper bytes of UTF-8 text don't turn negative and pass for
    // control characters.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    Require(!key.empty() && key.size() <= kMaxKeyBytes, "A database key is empty or too long.");
    Require(engine::IsValidUtf8(key) && std::ranges::none_of(key, isControl), "A database key must be plain text.");
    Require(key.find_first_of(".#$[]/") == std::string_view::npos, "A database key cannot hold . # $ [ ] or /.");
}

/// The path as its row has it, which also begins the path of every row below it.
std::string RowPath(const DatabasePath& path)
{
    // The root has no keys and gives "/". The closing slash keeps "/Save/" from also matching a
    // sibling such as "/Saves/".
    Require(path.Keys().size() <= kMaxDepth, "A database path is too deep.");
    std::string text = "/";
    for (const std::string& key : path.Keys()) {
        CheckKey(key);
        text += key + '/';
    }
    return text;
}

/// The first text that sorts after everything that begins with `rowPath`.
std::string EndOfSubtree(std::string rowPath)
{
    // The last byte is the closing slash, and '0' follows it in ASCII: "/Save/" becomes "/Save0",
    // so the range holds "/Save/" and all that begins with it.
    ++rowPath.back();
    return rowPath;
}

/// A key as it sorts: a number when it is the plain decimal of a 32-bit integer, else text.
Json SortableKey(const std::string& key)
{
    // The comparison sends "007" to text, so a number turned back into text is exactly the key it
    // came from.
    const std::optional<int> number = engine::ParseInt(key);
    return number && std::to_string(*number) == key ? Json(*number) : Json(key);
}

/// Numbers by size and then texts, as the index has them. Anything else counts as missing, and comes first.
std::tuple<int, long double, std::string> Rank(const Json& value)
{
    // The first element keeps the kinds apart: 0 for missing, 1 for numbers, 2 for texts. Integers
    // go straight to long double, which spares large ones a rounding where that type is wider than
    // double.
    if (value.IsNumber()) {
        return {1, value.IsInteger() ? static_cast<long double>(value.As<std::int64_t>()) : value.As<double>(), ""};
    }
    return {value.IsText() ? 2 : 0, 0, value.IsText() ? value.Text() : ""};
}

// Null and empty containers add no leaf, so storing them is the same as storing nothing. A null in
// an array still uses up its index: [5, null, 7] becomes children 0 and 2, which are read back as
// an object.
void CollectLeaves(const DatabasePath& path, const Json& value, std::vector<Leaf>& leaves)
{
    for (const auto& [key, child] : value.Members()) {
        CheckKey(key);
        CollectLeaves(path.Child(key), child, leaves);
    }
    for (int index = 0; const Json& item : value.Items()) {
        CollectLeaves(path.Child(std::to_string(index++)), item, leaves);
    }
    if (value.IsNumber() || value.IsText() || value.IsBool()) {
        Require(!value.IsNumber() || std::isfinite(value.As<double>()), "A stored number must be finite.");
        Require(engine::IsValidUtf8(value.Text()), "Stored text must be UTF-8.");
        leaves.push_back({path, value});
    }
}

std::vector<Leaf> LeavesOf(const DatabasePath& path, const Json& value)
{
    std::vector<Leaf> leaves;
    CollectLeaves(path, value, leaves);
    return leaves;
}

/// The node that `leaves` make up. They are sorted by path, and agree in their first `depth` keys.
Json Assemble(std::span<const Leaf> leaves, std::size_t depth)
{
    if (leaves.empty()) {
        return nullptr;
    }
    // A leaf that ends at this depth is the node itself, and has no siblings here because nothing
    // is stored below a leaf.
    if (leaves.front().path.Keys().size() == depth) {
        return leaves.front().value;
    }
    Json::Object children;
    // Sorting by path puts the leaves of one child side by side, so each pass cuts one run off the
    // front. At depth 1, a/b = 1 and a/c/d = 2 give {b: 1, c: {d: 2}}.
    while (!leaves.empty()) {
        const std::string& key = leaves.front().path.Keys().at(depth);
        const auto end =
            std::ranges::find_if(leaves, [&](const Leaf& leaf) { return leaf.path.Keys().at(depth) != key; });
        children.push_back({key, Assemble({leaves.begin(), end}, depth + 1)});
        leaves = {end, leaves.end()};
    }
    // Rows arrive in text order, with "10" before "9"; this puts number keys in order of size.
    std::ranges::sort(children, {}, [](const Json::Member& child) { return Rank(SortableKey(child.key)); });
    return children;
}

} // namespace

Json Tree::Get(const DatabasePath& path) const
{
    const std::string first = RowPath(path);
    std::vector<Leaf> leaves;
    m_file.ForEach("SELECT path, value FROM nodes WHERE tree = ? AND path >= ? AND path < ? ORDER BY path",
                   {m_name, first, EndOfSubtree(first)},
                   [&](const Sqlite::Row& row) { leaves.push_back({DatabasePath(row.Text(0)), row.Value(1)}); });
    return Assemble(leaves, path.Keys().size());
}

// Returns the `count` children that rank highest by `child`, in ascending order, with ties settled
// by key. The result is null when there are none.
Json Tree::GetLastByChild(const DatabasePath& path, std::string_view child, int count) const
{
    Require(count > 0, "A query must ask for at least one child.");
    CheckKey(child);
    Json::Object children;
    const auto keys = child == kIndexedChild ? LastIndexedKeys(path, count) : std::vector<std::string>();
    // A full set from the index is final: children it leaves out have no number or text there and
    // rank below all that it holds.
    if (engine::Count(keys) == count) {
        for (const std::string& key : keys) {
            children.push_back({key, Get(path.Child(key))});
        }
        return children;
    }
    // There is room for children that the index does not know.
    children = Get(path).Members();
    std::ranges::sort(children, {}, [child](const Json::Member& member) {
        return std::pair(Rank(member.value[child]), Rank(SortableKey(member.key)));
    });
    // Drops the lowest from the front: with 5 children and a count of 3, the first 2 go. The
    // minimum keeps a short list whole.
    children.erase(children.begin(), children.end() - std::min(count, engine::Count(children)));
    return children.empty() ? Json() : Json(std::move(children));
}

void Tree::Set(const DatabasePath& path, const Json& value)
{
    const std::string first = RowPath(path);
    // Flattening comes before the first delete, so a bad key or value below `path` throws while
    // the old rows are still there.
    const std::vector<Leaf> leaves = LeavesOf(path, value);
    m_file.Run("DELETE FROM nodes WHERE tree = ? AND path >= ? AND path < ?", {m_name, first, EndOfSubtree(first)});
    // Storing null ends here as a plain deletion, and a leaf further up stays as it is.
    if (leaves.empty()) {
        return;
    }
    // For a/b/c this removes the single rows "/", "/a/" and "/a/b/", but not their other
    // descendants.
    for (std::size_t depth = 0; depth < path.Keys().size(); ++depth) { // A leaf on the way becomes a parent.
        m_file.Run("DELETE FROM nodes WHERE tree = ? AND path = ?", {m_name, RowPath(path.Prefix(depth))});
    }
    for (const Leaf& leaf : leaves) {
        Insert(leaf.path, leaf.value);
    }
}

void Tree::Seed(const DatabasePath& path, const Json& value)
{
    for (const Leaf& leaf : LeavesOf(path, value)) {
        // The mark is set even when the place is taken, so a leaf that is deleted later is not
        // seeded again.
        const bool isNew = m_file.Run("INSERT OR IGNORE INTO seeded VALUES (?, ?)", {m_name, RowPath(leaf.path)}) > 0;
        if (isNew && Get(leaf.path).IsNull()) {
            Set(leaf.path, leaf.value);
        }
    }
}

void Tree::Insert(const DatabasePath& path, const Json& leaf)
{
    const std::size_t depth = path.Keys().size();
    // The leaf record/5/leaderBoard/u1/Floor is noted under the list "/record/5/leaderBoard/" with
    // the key u1. A bool is left out because Rank counts it as missing. Other rows get null, which
    // no search by list matches.
    const bool indexed = depth >= 2 && path.LastKey() == kIndexedChild && !leaf.IsBool();
    m_file.Run("INSERT OR REPLACE INTO nodes VALUES (?, ?, ?, ?, ?)",
               {m_name, RowPath(path), leaf, indexed ? RowPath(path.Prefix(depth - 2)) : Json(),
                indexed ? SortableKey(path.Keys()[depth - 2]) : Json()});
}

std::vector<std::string> Tree::LastIndexedKeys(const DatabasePath& list, int count) const
{
    std::vector<std::string> keys;
    // INDEXED BY makes SQLite refuse the query if the index cannot serve it, instead of quietly
    // scanning the table.
    m_file.ForEach("SELECT ranked_key FROM nodes INDEXED BY ranking WHERE tree = ? AND ranked_in = ? "
                   "ORDER BY value DESC, ranked_key DESC LIMIT ?",
                   {m_name, RowPath(list), count}, [&](const Sqlite::Row& row) { keys.push_back(row.Text(0)); });
    // The limit needs the highest first, while callers expect ascending order.
    std::ranges::reverse(keys);
    return keys;
}

} // namespace services
