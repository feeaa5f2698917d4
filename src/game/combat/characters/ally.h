#pragma once

#include "game/combat/characters/character.h"

namespace ProjectVQ {

/// A fighter on the hero's side, which registers itself when it starts.
class Ally : public Character {
private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace ProjectVQ
