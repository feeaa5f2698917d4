#pragma once

#include "engine/base/slot.h"
#include "engine/scene/component.h"

/// Fetches the hero when it appears.
class StartPoint : public engine::Component {
public:
    static inline engine::Ref<StartPoint> instance;

private:
    void OnStart() override;
};

/// May raise a flag for the hero to reach, in the levels that are won that way.
class QuestPoint : public engine::Component {
public:
    static inline engine::Slot<engine::Event<>> OnQuestSpawned;

    static void Describe(engine::Type<QuestPoint>& type);

private:
    void OnStart() override;

    engine::Ref<engine::Node> goalFlag;
    float weight = 0; ///< Percent.
};

/// Becomes one of several pieces of scenery.
class PointOfInterest : public engine::Component {
public:
    static void Describe(engine::Type<PointOfInterest>& type);

private:
    void OnStart() override;

    std::vector<engine::Ref<engine::Node>> pointofinterests;
};

class EntryPoint : public engine::Component {};

class SpawnPoint : public engine::Component {};
