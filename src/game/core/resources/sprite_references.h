#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

/// Holds the avatar pictures for the whole game.
class SpriteReferences : public engine::Component {
public:
    static void Describe(engine::Type<SpriteReferences>& type);

    /// The one in the scenes, or else a new one without pictures.
    static SpriteReferences& Instance();

    /// The first avatar stands in for a number that has none.
    engine::Sprite GetUserAvatar(int num) const;

    std::vector<engine::Sprite> Avatars;

private:
    static inline engine::Ref<SpriteReferences> m_instance;

    void OnWake() override;
};
