#pragma once

#include "engine/scene/component.h"
#include "game/combat/characters/owner_settable.h"

/// Leaves its parent and stays where its owner is, without turning with it.
class FollowCharacter : public engine::Component, public IOwnerSettable {
public:
    void SetOwner(engine::Ref<ProjectVQ::Character> owner) override { character = owner; }

    engine::Ref<ProjectVQ::Character> character;

private:
    void OnStart() override { GetNode().SetParent(nullptr); }
    void OnPhysicsStep() override;
};

/// Stays where another node is.
class FollowTarget : public engine::Component {
public:
    static void Describe(engine::Type<FollowTarget>& type);

    void SetTransform(engine::Ref<engine::Node> transform) { target = transform; }

    engine::Ref<engine::Node> target;

private:
    void OnUpdate() override;
};
