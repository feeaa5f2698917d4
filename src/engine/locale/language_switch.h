#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lets a button switch the language: `onClick: SetLanguage(pt)`.
class LanguageSwitch : public Component {
public:
    static void Describe(Type<LanguageSwitch>& type);

    /// Throws for a language that the game does not have.
    void SetLanguage(std::string_view nameOrCode) const;
};

} // namespace engine
