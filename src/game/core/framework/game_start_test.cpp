/*
 * Queues start-up markers from anywhere through the static Trace and empties the queue on each
 * update. Queueing needs an instance, which OnWake sets; only debug builds write the markers out.
 */
#include "game/core/framework/game_start_test.h"

#include "engine/base/log.h"
#include "engine/device/build_settings.h"

namespace Pellorin::GameCore {

ENGINE_REGISTER(GameStartTest);

void GameStartTest::Describe(engine::Type<GameStartTest>& type)
{
    type.Field("startObject", &GameStartTest::startObject);
}

void GameStartTest::Trace(std::string marker)
{
    if (instance) {
        instance->logsBeforeStart.push_back(std::move(marker));
    }
}

void GameStartTest::OnWake()
{
    instance = this;
    if (!startObject) {
        // This goes through Trace and not straight to the log, so it keeps its place among the
        // other markers.
        Trace("GameStartObjectNull");
    } else if (!startObject->IsActiveSelf()) {
        Trace("GameStartObjectFalse");
    }
}

void GameStartTest::OnStart()
{
    if (engine::BuildSettings::IsDebug()) {
        // Writes what has gathered since OnWake without waiting for the first update.
        OnUpdate();
    } else {
        engine::Log::Info("GameStartTest disabled");
    }
}

void GameStartTest::OnUpdate()
{
    // The exchange empties the member before the loop, so each marker is handled once. In other
    // builds the markers are dropped here, which keeps the queue from growing.
    for (const std::string& marker : std::exchange(logsBeforeStart, {})) {
        if (engine::BuildSettings::IsDebug()) {
            engine::Log::Info("{}", marker);
        }
    }
}

} // namespace Pellorin::GameCore
