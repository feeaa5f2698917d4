/*
 * Gives access to one shared list of avatars, found or created on first use, and always answers a
 * request for an avatar with some sprite.
 */
#include "game/core/resources/sprite_references.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "game/core/tools/persistent_singleton.h"

ENGINE_REGISTER(SpriteReferences);

void SpriteReferences::Describe(engine::Type<SpriteReferences>& type)
{
    type.Field("Avatars", &SpriteReferences::Avatars);
}

SpriteReferences& SpriteReferences::Instance()
{
    if (!m_instance) {
        m_instance = engine::Scenes::Find<SpriteReferences>();
    }
    // The new component is not stored here; OnWake passes it on together with `m_instance`.
    return m_instance ? *m_instance : engine::Node::Create("SpriteReferences").Add<SpriteReferences>();
}

engine::Sprite SpriteReferences::GetUserAvatar(int num) const
{
    try {
        return engine::At(Avatars, num);
    } catch (const engine::Error& error) {
        engine::Log::Warning("SpriteReferences-GetUserAvatar fail: {}", error.what());
        // With three avatars, number 7 gives the first. An empty list has no front, so a default
        // sprite is returned.
        return Avatars.empty() ? engine::Sprite() : Avatars.front();
    }
}

void SpriteReferences::OnWake()
{
    BecomePersistentInstance(m_instance, *this);
}
