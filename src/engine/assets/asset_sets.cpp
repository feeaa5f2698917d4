/*
 * Turns a label into template paths and loads templates one a frame, counting the holds on them.
 * Both kinds of request wait for a later frame and then do their work inside Serve, which tells
 * the hook of a failure and throws it on to whoever awaits the task. Holds, planned failures, the
 * hook and the frame bookings share one state.
 */
#include "engine/assets/asset_sets.h"

#include "engine/assets/content.h"
#include "engine/async/wait.h"
#include "engine/base/slot.h"
#include "engine/base/time.h"

#include <set>

namespace engine::AssetSets {
namespace {

struct State {
    // A multiset, so a template loaded twice is held twice and needs two releases.
    std::multiset<Ref<Node>> held;
    std::multiset<std::string> doomedRequests;
    std::function<void(std::string_view)> failureHook;
    std::int64_t lastBookedFrame = 0;
};

Slot<State> state;

template <class Work>
auto Serve(const std::string& request, Work work)
{
    try {
        // Takes out one entry at most, so a request doomed twice fails twice.
        if (state->doomedRequests.extract(request)) {
            throw Error("the request for {} was made to fail", request);
        }
        return work();
    } catch (const std::exception& error) {
        if (state->failureHook) {
            state->failureHook(error.what());
        }
        throw;
    }
}

void AddLocations(const Value& entry, std::vector<std::string>& locations)
{
    const std::string& path = entry.AsText();
    if (!path.ends_with("/*")) {
        locations.push_back(path);
        return;
    }
    const std::size_t slash = path.rfind('/');
    for (std::string& file : Content::List(path.substr(0, slash))) {
        if (file.rfind('/') == slash) {
            locations.push_back(std::move(file));
        }
    }
}

} // namespace

Task<std::vector<std::string>> Locate(std::string label)
{
    co_await NextFrame();
    co_return Serve(label, [&label] {
        std::vector<std::string> locations;
        if (const Value* set = Content::Document("sets/" + label)) {
            for (const Value& entry : set->AsList()) {
                AddLocations(entry, locations);
            }
        }
        return locations;
    });
}

Task<Ref<Node>> Load(std::string location)
{
    // In frame 10 with nothing booked later, three calls get turns 11, 12 and 13. The max keeps a
    // booking from landing in a frame that has already passed.
    const std::int64_t turn = state->lastBookedFrame = std::max(state->lastBookedFrame, Time::Frame()) + 1;
    co_await Until([turn] { return Time::Frame() >= turn; });
    co_return Serve(location, [&location] {
        const Ref<Node> asset = Content::Template(location);
        if (!asset) {
            throw Error("there is no template {}", location);
        }
        state->held.insert(asset);
        return asset;
    });
}

void Release(const Ref<Node>& asset)
{
    state->held.extract(asset);
}

int HeldCount()
{
    return Count(state->held);
}

void SetFailureHook(std::function<void(std::string_view)> hook)
{
    state->failureHook = std::move(hook);
}

void FailNext(std::string labelOrLocation)
{
    state->doomedRequests.insert(std::move(labelOrLocation));
}

} // namespace engine::AssetSets
