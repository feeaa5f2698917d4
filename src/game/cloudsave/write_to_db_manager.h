#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

#include <string>

struct WriteToDBLevelInfo {
    int dataSourceID = 0;
    int exp = 0;
    int level = 0;
    std::string mode;
};

/// Saves the hero's level and experience, which change many times a second in a fight: only the latest values, one
/// write at a time. It stands in the first scene.
class WriteToDBManager : public engine::Component {
public:
    static inline engine::Ref<WriteToDBManager> instance;

    /// Replaces any values that are not written yet.
    void WriteLevelInfo(int dataSourceID, std::string mode, int exp, int level);
    engine::Task<> WriteLevelInfoToServer();

    /// Drops the values that are not written yet, which must not reach another account's record.
    void DiscardPendingWrite() { levelInfoCatch = false; }

private:
    static constexpr float kLongestWait = 5; ///< Seconds of game time for which an unfinished write holds up the next.

    void OnWake() override;
    void OnUpdate() override;

    WriteToDBLevelInfo writeToDBLevelInfo;
    bool levelInfoCatch = false; ///< Whether values are waiting.
    bool levelInfoWriteDone = true;
    float timer = kLongestWait;
};
