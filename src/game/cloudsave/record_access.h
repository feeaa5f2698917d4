#pragma once

#include "game/cloudsave/db_modifier.h"

// The reads and writes that the modifiers are made of. Every `path` is below `SaveDBRoot()`. A modifier builds its
// paths before its first wait, so that a change of account cannot split one operation between two records.
namespace DBModifier {

/// Of a branch of the record in use.
std::string RecordPath(std::string_view branch);
/// Throws for a key that is empty or holds a slash, as the path would then name another node.
std::string ChildPath(std::string_view parent, std::string_view key);

bool IsBlank(std::string_view text);
void Notify(const Callback& callback);

/// Throws unless the text is an integer that fits.
template <class Integer>
Integer NumberIn(std::string_view text)
{
    return engine::Json(text).As<Integer>();
}

/// 0 for anything but a 32-bit integer.
int IntOrZero(const services::Snapshot& node);
/// Throws for anything but a stored integer, even for the text of one.
std::int64_t StrictInteger(const services::Snapshot& node);
/// Throws for a plain value where a record of fields should be.
void ExpectFields(const services::Snapshot& node);

engine::Task<services::Snapshot> ReadBranch(std::string path, Prefetch prefetch = {});
engine::Task<std::vector<int>> ReadIntegerList(std::string path, std::string prefetch = {});

enum class OnDamage { Fail, Skip };

/// Calls `read` with each child in turn. A child for which it throws is logged if it is to be skipped.
void ForEachChild(const services::Snapshot& branch, OnDamage onDamage,
                  const std::function<void(const services::Snapshot&)>& read);

/// One `T` for each child of a branch.
template <class T>
engine::Task<std::vector<T>> ReadChildren(std::string path, Prefetch prefetch, OnDamage onDamage,
                                          std::function<T(const services::Snapshot&)> parse)
{
    std::vector<T> records;
    ForEachChild(co_await ReadBranch(path, prefetch), onDamage,
                 [&](const services::Snapshot& child) { records.push_back(parse(child)); });
    co_return records;
}

/// Null removes the node.
engine::Task<> Write(std::string path, engine::Json value, Callback OnSaved = {});
/// All of the values, by path, or none.
engine::Task<> WriteTogether(engine::Json::Object changes, Callback OnSaved = {});

/// Answers a text's new form, or nothing to save nothing.
using TextEdit = std::function<std::optional<std::string>(const std::string&)>;
/// A read and then a write, not a transaction. An absent text is empty.
engine::Task<> EditText(std::string path, TextEdit edit, Callback OnSaved = {});

/// Answers whether the add was applied, once `OnSaved` has run if it was.
engine::Task<bool> AddToCounter(std::string path, int add, Callback OnSaved);

} // namespace DBModifier
