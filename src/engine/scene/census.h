#pragma once

namespace engine {

/// How much the engine holds at this moment. Play that goes on for long should see each of these level off.
struct Census {
    int objects = 0;      ///< Nodes and components alive anywhere, templates and pooled copies included.
    int nodes = 0;        ///< Nodes in the open scenes, active or not.
    int tasks = 0;        ///< Unfinished tasks.
    int routines = 0;     ///< Unfinished routines.
    int delayedCalls = 0; ///< Calls waiting for their moment.
    int handlers = 0;     ///< Handlers held by events anywhere.
};

Census TakeCensus();

namespace detail {
/// Each is defined beside what it counts.
int CountLiveObjects();
int CountFibers(bool routines);
} // namespace detail

} // namespace engine
