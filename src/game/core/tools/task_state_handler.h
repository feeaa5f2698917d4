#pragma once

#include "engine/async/task.h"

namespace ProjectVQ {

/// Counts operations that run side by side, for someone who waits until all have reported.
class TaskStateHandler {
public:
    void AddTask(const engine::Task<>& /*task*/) { ++totalTask; }
    void CompleteTask() { ++taskCount; }
    bool IsCompleteTask() const { return taskCount >= totalTask; }
    int CompleteTaskCount() const { return taskCount; }
    void Reset() { *this = {}; }

    int totalTask = 0;
    int taskCount = 0; ///< Those finished.
};

} // namespace ProjectVQ
