/*
 * Collects counts from the systems that hold the things counted, and walks the trees of the open
 * scenes itself to count their nodes.
 */
#include "engine/scene/census.h"

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

int CountTree(const Node& node)
{
    // Starts at 1 for the node itself, so a node with two childless children gives 3.
    int count = 1;
    for (int child = 0; child < node.ChildCount(); ++child) {
        count += CountTree(node.Child(child));
    }
    return count;
}

} // namespace

Census TakeCensus()
{
    Census census{
        .objects = detail::CountLiveObjects(),
        .tasks = detail::CountFibers(false),
        .routines = detail::CountFibers(true),
        .delayedCalls = Runtime::Current().DelayedCallCount(),
        .handlers = detail::CountHandlers(),
    };
    for (const Ref<Node>& top : Scenes::TopNodes()) {
        census.nodes += CountTree(*top);
    }
    return census;
}

} // namespace engine
