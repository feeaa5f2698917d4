#pragma once

#include "engine/scene/component.h"

namespace engine {
class FreeLookCamera;
}

namespace ProjectVQ {

/// A volume that swaps one set of objects for another while the hero stands in it.
class WorldEnableTrigger : public engine::Component {
public:
    static void Describe(engine::Type<WorldEnableTrigger>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Swap(bool entered) const;

    std::vector<engine::Ref<engine::Node>> off_GameObjects; ///< Hidden while the hero is inside.
    std::vector<engine::Ref<engine::Node>> on_GameObjects;  ///< Shown while the hero is inside.
};

/// Gives its picture the drawing of the same name from an atlas.
class SpriteAtlasSetter : public engine::Component {
public:
    static void Describe(engine::Type<SpriteAtlasSetter>& type);

private:
    void OnStart() override;

    std::string atlas; ///< A folder of sprites; empty for none.
    std::string spriteName;
};

/// A button's way out of the game.
class ExitApp : public engine::Component {
public:
    static void Describe(engine::Type<ExitApp>& type);

    void QuitApp();
};

/// Turns a free-look camera about a model while the mouse button is held.
class ModelViewerCamera : public engine::Component {
public:
    static void Describe(engine::Type<ModelViewerCamera>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::FreeLookCamera> viewerCamera;
    std::string XAxisName = "Mouse X";
    std::string YAxisName = "Mouse Y";
};

/// Puts a training dummy in its place shortly after the scene starts.
class SpawnDummy : public engine::Component {
public:
    static void Describe(engine::Type<SpawnDummy>& type);

private:
    void OnStart() override;

    engine::Ref<engine::Node> dummy;
};

/// The root of a spell's object, which the spell would set up from its caster.
class SpellBase : public engine::Component {
public:
    static void Describe(engine::Type<SpellBase>& type);

    void InitSpell() {}

    engine::Ref<engine::Node> character;
};

} // namespace ProjectVQ
