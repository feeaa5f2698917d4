#pragma once

#include "engine/scene/component.h"

namespace Pellorin::GameCore {

/// Collects markers of how far start-up got, and writes them to the log in debug builds.
class GameStartTest : public engine::Component {
public:
    static inline engine::Ref<GameStartTest> instance;

    static void Describe(engine::Type<GameStartTest>& type);

    /// Dropped while there is no instance.
    static void Trace(std::string marker);

    engine::Ref<engine::Node> startObject; ///< The node that holds the game's starter.
    std::vector<std::string> logsBeforeStart;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Pellorin::GameCore
