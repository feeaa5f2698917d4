/*
 * Offers the locale's SetLanguage as an action, and turns its false for an unknown name or code
 * into an error.
 */
#include "engine/locale/language_switch.h"

#include "engine/locale/locale.h"

namespace engine {

ENGINE_REGISTER(LanguageSwitch);

void LanguageSwitch::Describe(Type<LanguageSwitch>& type)
{
    type.Action("SetLanguage", &LanguageSwitch::SetLanguage);
}

void LanguageSwitch::SetLanguage(std::string_view nameOrCode) const
{
    if (!Locale::SetLanguage(nameOrCode)) {
        throw Error("there is no language '{}'", nameOrCode);
    }
}

} // namespace engine
