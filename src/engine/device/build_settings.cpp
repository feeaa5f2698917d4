/*
 * Looks a key up first among the overrides and then in the content document, afresh on every call,
 * so an override counts from the next read on. All readers share this one lookup, and a key found
 * in neither place throws.
 */
#include "engine/device/build_settings.h"

#include "engine/assets/content.h"
#include "engine/base/slot.h"

#include <map>

namespace engine::BuildSettings {
namespace {

constexpr std::string_view kPath = "settings/build";
constexpr const char* kDebugKey = "debugBuild";

// The transparent comparison lets a string_view be looked up without building a string.
Slot<std::map<std::string, Value, std::less<>>> overrides;

const Value& Setting(std::string_view key)
{
    if (const auto found = overrides->find(key); found != overrides->end()) {
        return found->second;
    }
    const Value* const file = Content::Document(kPath);
    const Value* const setting = file ? file->Find(key) : nullptr;
    if (!setting) {
        throw ContentError("{}.yaml: the setting \"{}\" is missing", kPath, key);
    }
    return *setting;
}

} // namespace

const std::string& Text(std::string_view key)
{
    return Setting(key).AsText();
}

const std::string& AppVersion()
{
    return Text("appVersion");
}

bool IsDebug()
{
    return Setting(kDebugKey).AsBool();
}

void Override(std::string key, std::string text)
{
    (*overrides)[std::move(key)] = {.kind = Value::Kind::Scalar, .text = std::move(text)};
}

void OverrideDebug(bool debug)
{
    // Goes in as scalar text, so that IsDebug reads it through the same AsBool as a value from the
    // file.
    Override(kDebugKey, debug ? "true" : "false");
}

} // namespace engine::BuildSettings
