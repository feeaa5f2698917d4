#pragma once

#include "engine/scene/node.h"

#include <map>

namespace ProjectVQ {

class Character;
class SpellMechanicModifier;

/// The spell modifiers that one spawner has taken from the pool.
class SpawnedModifiers {
public:
    /// Arms a copy of the template at `path` under `spawner`. A path that leads nowhere does nothing.
    void Spawn(std::string_view path, engine::Node& spawner, engine::Ref<Character> target,
               engine::Ref<Character> owner);
    void ReturnAll();

private:
    std::map<engine::Ref<engine::Node>, std::vector<engine::Ref<SpellMechanicModifier>>> m_byTemplate;
};

} // namespace ProjectVQ
