#pragma once

#include "engine/scene/component.h"

// The three kinds of component that the start steps look for. `Initial` also runs on inactive ones that never woke.

namespace Pellorin::GameCore::Ingame {

/// Something with stats. Every actor of the first scene has its combat unit before any is initialised.
class Actor : public engine::Component {
public:
    virtual void Initial() = 0;
};

/// Something that is initialised after the actors and the views.
class SceneInitialableObject : public engine::Component {
public:
    virtual void Initial() = 0;
};

} // namespace Pellorin::GameCore::Ingame

namespace Pellorin::GameCore::UI {

/// A view that the game finds by its exact class.
class UIRoot : public engine::Component {
public:
    virtual void Initial() = 0;
};

} // namespace Pellorin::GameCore::UI
