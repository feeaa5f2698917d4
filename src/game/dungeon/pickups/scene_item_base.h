#pragma once

#include "engine/base/color.h"
#include "game/core/framework/scene_roots.h"

namespace ProjectVQ::UI {
class RuneNameObject;
enum class ImageNameType;
} // namespace ProjectVQ::UI

namespace ProjectVQ {

/// Something that reacts when the hero's pick-up radius touches it.
class SceneItemBase : public engine::Component {
public:
    static void Describe(engine::Type<SceneItemBase>& type);

    virtual void OnTriggered() = 0;

    engine::Color nameColor;
    engine::Ref<Pellorin::GameCore::Ingame::Actor> actor; ///< Who touched it last.

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A pick-up with its name floating above it.
class TaggedSceneItem : public SceneItemBase {
public:
    static void Describe(engine::Type<TaggedSceneItem>& type);

protected:
    /// Shows the tag now, or as soon as there is a canvas for it.
    void ShowTag(const std::string& text, UI::ImageNameType icon = {});

private:
    void OnDisable() override;
    void OnDestroy() override;

    engine::Ref<UI::RuneNameObject> m_tagTemplate;
    engine::Ref<UI::RuneNameObject> m_clone;
};

} // namespace ProjectVQ
