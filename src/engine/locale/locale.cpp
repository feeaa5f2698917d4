/*
 * Keeps the languages, the current one and its texts, and looks terms up in them. The languages
 * are read when the state is made, the texts only when first needed or when the language is
 * switched. A switch then tells the listeners.
 */
#include "engine/locale/locale.h"

#include "engine/assets/content.h"
#include "engine/base/slot.h"

#include <algorithm>
#include <map>

namespace engine::Locale {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

std::vector<Language> ReadLanguages()
{
    const Value* document = Content::Document("settings/languages");
    if (!document) {
        return {{"English", "en"}};
    }
    std::vector<Language> languages;
    for (const Value::Entry& entry : document->AsMap()) {
        languages.push_back({entry.value.AsText(), entry.key});
    }
    if (languages.empty()) {
        document->Fail("there must be at least one language");
    }
    return languages;
}

Texts ReadTexts(const Language& language)
{
    Texts texts;
    for (const std::string& path : Content::List("text/" + language.code)) {
        for (const Value::Entry& entry : Content::Document(path)->AsMap()) {
            // A term may occur once across all files of a language; emplace keeps the first text
            // and reports the second.
            if (!texts.emplace(entry.key, entry.value.AsText()).second) {
                entry.Fail(fmt::format("the term '{}' already has a text in {}", entry.key, language.name));
            }
        }
    }
    return texts;
}

struct State {
    const Texts& CurrentTexts()
    {
        if (!texts) {
            texts = ReadTexts(current);
        }
        return *texts;
    }

    std::vector<Language> languages = ReadLanguages();
    // Members are initialised in order of declaration, so this must follow languages, which
    // ReadLanguages does not return empty.
    Language current = languages.front();
    std::optional<Texts> texts;
};

Slot<State> state;
Slot<Event<>> changed;

} // namespace

std::optional<std::string> Find(std::string_view term)
{
    const Texts& texts = state->CurrentTexts();
    const auto found = texts.find(term);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

std::string Translate(std::string_view term)
{
    // A term without a text stands for itself, so a gap shows up as the bare term.
    return Find(term).value_or(std::string(term));
}

const std::vector<Language>& Languages()
{
    return state->languages;
}

const Language& Current()
{
    return state->current;
}

bool SetLanguage(std::string_view nameOrCode)
{
    const auto wanted = std::ranges::find_if(state->languages, [nameOrCode](const Language& language) {
        return language.name == nameOrCode || language.code == nameOrCode;
    });
    if (wanted == state->languages.end()) {
        return false;
    }
    // Texts are read before the language changes, so if reading throws, the old language and its
    // texts both stay. Listeners are told last and find the new state. Choosing the current
    // language again returns true without reading or telling.
    if (wanted->code != state->current.code) {
        state->texts = ReadTexts(*wanted);
        state->current = *wanted;
        changed->Raise();
    }
    return true;
}

Event<>& Changed()
{
    return *changed;
}

std::vector<std::string> Terms()
{
    std::vector<std::string> terms;
    for (const auto& [term, text] : state->CurrentTexts()) {
        terms.push_back(term);
    }
    return terms;
}

} // namespace engine::Locale
