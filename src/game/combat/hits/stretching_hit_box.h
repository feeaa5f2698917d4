#pragma once

#include "game/combat/characters/owner_settable.h"
#include "game/combat/effects/ez_event.h"

namespace ProjectVQ {

class HitBox;

/// A beam: it keeps a hit box stretched between two things that move.
class StretchingHitBox : public EZEvent, public IOwnerSettable {
public:
    enum class StartTransform { specifiedTransform, ownerCharacter, ownerTarget };
    using EndTransform = StartTransform;

    static void Describe(engine::Type<StretchingHitBox>& type);

    /// A pooled beam drawn again is given its owner anew, and so finds its ends anew.
    void SetOwner(engine::Ref<Character> character) override;

    engine::Ref<HitBox> hitBox;
    engine::Ref<engine::Node> specifiedStartTransform;
    engine::Ref<engine::Node> specifiedEndTransform;

private:
    void OnStart() override;
    void OnUpdate() override;

    void FindEnds();
    engine::Ref<engine::Node> FindEnd(StartTransform kind, engine::Ref<engine::Node> specified) const;

    StartTransform startTransform = StartTransform::specifiedTransform;
    EndTransform endTransform = EndTransform::specifiedTransform;
    engine::Ref<engine::Node> startPoint; ///< The beam's own two ends,
    engine::Ref<engine::Node> endPoint;
    engine::Ref<engine::Node> startTarget; ///< and what they follow.
    engine::Ref<engine::Node> endTarget;
    engine::Ref<Character> owner;
};

} // namespace ProjectVQ
