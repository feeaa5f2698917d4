#pragma once

#include "engine/scene/component.h"

/// The town's portal: walking into it opens the level select.
class DungeonTrigger : public engine::Component {
public:
    void SetAction(std::function<void()> action) { OnEntered.Add(std::move(action)); }
    void Invoke() const { OnEntered.Raise(); }

    engine::Event<> OnEntered;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};
