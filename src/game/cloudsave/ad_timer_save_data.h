#pragma once

#include "engine/base/json.h"

/// When each offer was last claimed, in server seconds. The gold and key offers count 1 and 2 before they store a time.
struct AdTimerSaveData {
    void MapJson(engine::JsonFields& fields);

    std::int64_t LastMagicChestTime = 0;
    std::int64_t LastEvilChestTime = 0;
    std::int64_t LastGoldTime = 0;
    std::int64_t LastKeyTime = 0;
    std::int64_t LastRouletteTime = 0;
    std::int64_t LastRouletteAdTime = 0;
};
