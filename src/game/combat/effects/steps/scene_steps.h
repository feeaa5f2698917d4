#pragma once

#include "engine/audio/audio.h"
#include "game/combat/effects/ez_event.h"

// The steps that carry no rules: particles, sounds, the camera, time, looks, and switching nodes.

namespace engine {
class ImpulseSource;
class Material;
class ParticleSystem;
class SpriteRenderer;
class Visual;
} // namespace engine

namespace ProjectVQ {

class Character;

class EPlayParticleSystem : public EZEvent {
public:
    static void Describe(engine::Type<EPlayParticleSystem>& type);
    void DoEvent() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
};

class EStopParticleSystem : public EZEvent {
public:
    static void Describe(engine::Type<EStopParticleSystem>& type);
    void DoEvent() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
};

/// Plays a sound that comes from nowhere in particular.
class EPlaySound : public EZEvent {
public:
    static void Describe(engine::Type<EPlaySound>& type);
    void DoEvent() override { engine::Audio::PlayOneShot(EventReference); }

private:
    engine::SoundEvent EventReference;
};

class EPlayHintText : public EZEvent {
public:
    static void Describe(engine::Type<EPlayHintText>& type);
    void DoEvent() override;

private:
    std::string message; ///< A term or a plain text.
};

/// Jolts the camera once, or makes it tremble for a while.
class EShakeCamera : public EZEvent {
public:
    enum class ShakeType { impulse, noise };

    static void Describe(engine::Type<EShakeCamera>& type);
    void DoEvent() override;

private:
    ShakeType shakeType = ShakeType::impulse;
    engine::Ref<engine::ImpulseSource> impulseSource;
    float amplitudeGain = 0;
    float frequencyGain = 0;
    float duration = 0; ///< Seconds.
};

class EEnableZoomOutCamera : public EZEvent {
public:
    void DoEvent() override;
};

/// Slows the game for a while.
class ESetTimeScale : public EZEvent {
public:
    static void Describe(engine::Type<ESetTimeScale>& type);
    void DoEvent() override;
    void OnLoaded() override;

private:
    float targetTime = 0.2F; ///< The time scale.
    float duration = 1;      ///< Seconds of the slowed time.
};

/// Switches nodes on or off. Firing it again starts its delays afresh.
class ESetGameObject : public EZEvent {
public:
    static void Describe(engine::Type<ESetGameObject>& type);
    void DoEvent() override;

private:
    void SwitchAll(bool active) const;

    bool setTo = false;
    std::vector<engine::Ref<engine::Node>> gameObjects;
    float disableTime = -1; ///< Seconds after which they go off; never without a time above 0.
};

/// Fades its fighter's main colour, on the materials that have a certain property.
class EChangeCharacterMaterialEmission : public EZEvent {
public:
    static void Describe(engine::Type<EChangeCharacterMaterialEmission>& type);
    void DoEvent() override;

private:
    void OnStart() override;

    std::string targetColorName;
    engine::Color color;
    engine::Ref<Character> character;
};

} // namespace ProjectVQ

/// Destroys nodes, or else its own.
class EDestoryGameObject : public ProjectVQ::EZEvent {
public:
    static void Describe(engine::Type<EDestoryGameObject>& type);
    void DoEvent() override;

private:
    float delay = 0; ///< Seconds.
    std::vector<engine::Ref<engine::Node>> target;
};

/// Returns a pooled copy, by default its own node. When that is not pooled, it destroys its own node.
class EBackToPool : public ProjectVQ::EZEvent {
public:
    static void Describe(engine::Type<EBackToPool>& type);
    void DoEvent() override;

private:
    float delay = 0; ///< Seconds.
    engine::Ref<engine::Node> target;
};

/// Sets a colour of materials, or fades their opacity or saturation to nothing.
class ESetMaterialTo : public ProjectVQ::EZEvent {
public:
    static void Describe(engine::Type<ESetMaterialTo>& type);
    void DoEvent() override;

private:
    void OnStart() override;
    void FadeToZero(std::string property);

    std::vector<engine::Ref<engine::Visual>> renderers;
    std::string propertyString;
    engine::Color SetColorTo;
    float time = 0; ///< Seconds.
    bool setAlpha = false;
    bool setSaturation = false;
    /// The renderers' own copies, taken when the node starts: what the fades change.
    std::vector<std::shared_ptr<engine::Material>> fadeMaterials;
};

/// Greys a sprite.
class ESetSpriteColor : public ProjectVQ::EZEvent {
public:
    static void Describe(engine::Type<ESetSpriteColor>& type);
    void DoEvent() override;

private:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};
