/*
 * Finds a node's property by name through one list of finders for the whole program, asked in the
 * order of their registration.
 */
#include "engine/animation/animated_property.h"

namespace engine {
namespace {

struct Registration {
    bool Covers(std::string_view name) const
    {
        // `a.*` covers `a.` and `a.x` but not `a`; without the star the whole name must match.
        return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
    }

    std::string pattern;
    AnimatedProperty::Finder finder;
};

std::vector<Registration>& Registrations()
{
    // Made on first use, so initialisers of globals elsewhere can register.
    static std::vector<Registration> registrations;
    return registrations;
}

} // namespace

bool AnimatedProperty::Register(std::string name, Finder finder)
{
    Registrations().push_back({std::move(name), finder});
    return true;
}

bool AnimatedProperty::IsRegistered(std::string_view name)
{
    return std::ranges::any_of(Registrations(), [name](const Registration& entry) { return entry.Covers(name); });
}

std::optional<AnimatedProperty> AnimatedProperty::Find(Node& node, const std::string& name)
{
    for (const Registration& entry : Registrations()) {
        // A covering finder that returns nothing does not end the search.
        if (auto property = entry.Covers(name) ? entry.finder(node, name) : std::nullopt) {
            return property;
        }
    }
    return std::nullopt;
}

} // namespace engine
