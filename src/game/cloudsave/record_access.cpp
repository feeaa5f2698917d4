/*
 * Builds paths into the record in use and carries out the checked reads, writes and counter
 * changes on them. The writes end in Notify, which is reached only when the database call did not
 * throw. EditText joins a read to a Write, whereas AddToCounter leaves its change to a
 * TransactionRunner and waits for the callback as well.
 */
#include "game/cloudsave/record_access.h"

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "game/cloudsave/comma_list.h"
#include "game/cloudsave/transaction_runner.h"

using namespace engine;
using services::Snapshot;

namespace DBModifier {
namespace {

constexpr float kCounterPollSeconds = 0.1F;

} // namespace

std::string RecordPath(std::string_view branch)
{
    return fmt::format("{}/{}", AccountUID(), branch);
}

std::string ChildPath(std::string_view parent, std::string_view key)
{
    // With the parent "Equipment", the key "0/Level" would reach a field inside a child instead of
    // a child.
    if (key.empty() || Contains(key, "/")) {
        throw Error("\"{}\" cannot be a key under {}", key, parent);
    }
    return fmt::format("{}/{}", parent, key);
}

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

void Notify(const Callback& callback)
{
    if (callback) {
        callback();
    }
}

int IntOrZero(const Snapshot& node)
{
    // Goes through the text, so a stored 7 and a stored "7" both give 7, where StrictInteger
    // refuses the second.
    return ParseInt(node.Text()).value_or(0);
}

std::int64_t StrictInteger(const Snapshot& node)
{
    if (!node.Value().IsInteger()) {
        throw Error("{} should be an integer, but is {}", node.Key(), node.RawJson());
    }
    return node.As<std::int64_t>();
}

void ExpectFields(const Snapshot& node)
{
    if (!node.HasChildren()) {
        throw Error("{} should have fields, but is {}", node.Key(), node.RawJson());
    }
}

Task<Snapshot> ReadBranch(std::string path, Prefetch prefetch)
{
    if (prefetch) {
        co_return *prefetch;
    }
    co_return co_await SaveDBRoot().Child(path).Get();
}

Task<std::vector<int>> ReadIntegerList(std::string path, std::string prefetch)
{
    // A blank list counts as not given, so it costs a read.
    if (IsBlank(prefetch)) {
        prefetch = co_await GetStringValue(path);
    }
    co_return CommaList::Integers(prefetch);
}

void ForEachChild(const Snapshot& branch, OnDamage onDamage, const std::function<void(const Snapshot&)>& read)
{
    for (const Snapshot& child : branch.Children()) {
        if (onDamage == OnDamage::Skip) {
            Contain(fmt::format("Reading {}/{}", branch.Key(), child.Key()), [&] { read(child); });
        } else {
            read(child);
        }
    }
}

Task<> Write(std::string path, Json value, Callback OnSaved)
{
    co_await SaveDBRoot().Child(path).Set(std::move(value));
    Notify(OnSaved);
}

Task<> WriteTogether(Json::Object changes, Callback OnSaved)
{
    co_await SaveDBRoot().Update(std::move(changes));
    Notify(OnSaved);
}

Task<> EditText(std::string path, TextEdit edit, Callback OnSaved)
{
    // When the edit answers nothing, there is no write and `OnSaved` is not called.
    if (const std::optional<std::string> edited = edit(co_await GetStringValue(path))) {
        co_await Write(path, *edited, OnSaved);
    }
}

Task<bool> AddToCounter(std::string path, int add, Callback OnSaved)
{
    const auto ended = std::make_shared<bool>(false);
    // The flag is shared because the dispatcher may hold this callback beyond the call to Run. It
    // is set before Notify, so that an `OnSaved` that throws cannot keep the loop below waiting.
    const auto onEnded = [ended, OnSaved](bool wasApplied) {
        *ended = true;
        if (wasApplied) {
            Notify(OnSaved);
        }
    };
    const bool applied = co_await TransactionRunner(SaveDBRoot()).Run(path, add, onEnded);
    while (!*ended) {
        co_await RealSeconds(kCounterPollSeconds);
    }
    co_return applied;
}

} // namespace DBModifier
