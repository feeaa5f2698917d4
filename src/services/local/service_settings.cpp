/*
 * Reads the services' settings from the mounted content. Load goes through the document's entries,
 * converts the two seeds to JSON with ToJson, and checks the required values once all entries are
 * read.
 */
#include "services/local/service_settings.h"

#include "engine/assets/content.h"
#include "engine/base/text.h"

namespace services {
namespace {

using engine::Json;
using engine::Value;

constexpr std::string_view kPath = "settings/services";

/// A whole number without quotes is an integer, and any other scalar is text.
Json ToJson(const Value& value)
{
    if (value.kind == Value::Kind::Scalar) {
        // An unquoted 7 becomes the integer 7, while a quoted "7", true and 1.5 become text.
        const auto integer = value.quoted ? std::nullopt : engine::ParseInt64(value.text);
        return integer ? Json(*integer) : Json(value.text);
    }
    Json::Object members;
    for (const Value::Entry& entry : value.AsMap()) {
        members.push_back({entry.key, ToJson(entry.value)});
    }
    return members;
}

} // namespace

ServiceSettings ServiceSettings::Load()
{
    const Value* document = engine::Content::Document(kPath);
    if (!document) {
        throw engine::Error("the content lacks {}.yaml", kPath);
    }
    ServiceSettings settings;
    for (const Value::Entry& entry : document->AsMap()) {
        if (entry.key == "seasonDatabase") {
            settings.seasonDatabase = entry.value.AsText();
        } else if (entry.key == "bucket") {
            settings.bucket = entry.value.AsText();
        } else if (entry.key == "seasonDays") {
            settings.seasonDays = entry.value.AsInt();
        } else if (entry.key == "seed") {
            settings.seed = ToJson(entry.value);
        } else if (entry.key == "seasonSeed") {
            settings.seasonSeed = ToJson(entry.value);
        } else {
            // An unknown key fails, so that a misspelled one is not passed over in silence.
            entry.Fail(fmt::format("there is no setting '{}'", entry.key));
        }
    }
    // The defaults are empty or 0, so a missing key fails just as an empty value does. Both seeds
    // may be left out.
    if (settings.seasonDatabase.empty() || settings.bucket.empty() || settings.seasonDays < 1) {
        document->Fail("seasonDatabase, bucket and a positive seasonDays are required");
    }
    return settings;
}

} // namespace services
