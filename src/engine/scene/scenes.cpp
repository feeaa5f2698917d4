/*
 * Keeps the loaded scenes as holder nodes: one main, any number added, and one for nodes that
 * outlive a change of scene. A scene is built detached and therefore asleep, then entered in the
 * state, marked as a holder and refreshed, which wakes it. The state lives in a slot, so it is
 * renewed with each runtime. Searches and teardown work on a snapshot of the living holders, as
 * notices may change the set meanwhile.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/content.h"
#include "engine/async/wait.h"
#include "engine/base/slot.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

std::string PathOf(std::string_view scene)
{
    return fmt::format("scenes/{}", scene);
}

std::shared_ptr<Node> BuildScene(std::string_view name)
{
    std::shared_ptr<Node> holder = Content::BuildTree(PathOf(name));
    if (!holder->ComponentList().empty()) {
        Content::Document(PathOf(name))->Fail("a scene has only children; put this component on one of them");
    }
    return holder;
}

} // namespace

struct Scenes::State {
    State()
    {
        // A main holder thus exists before any scene is opened, with an empty name. Both holders
        // are still without children, so refreshing them sends no notice while the state is being
        // built.
        for (const auto& holder : {main, kept}) {
            MakeHolder(*holder, "");
            holder->RefreshActivity();
        }
    }

    std::shared_ptr<Node> main = std::make_shared<Node>();
    std::shared_ptr<Node> kept = std::make_shared<Node>();
    std::vector<std::shared_ptr<Node>> added;
    // A multiset, because the same scene may be loading several times at once, and each load
    // removes only its own entry.
    std::multiset<std::string> loading;
};

Scenes::State& Scenes::GetState()
{
    static Slot<State> state;
    return *state;
}

void Scenes::Open(const std::string& name)
{
    // Built before anything is destroyed, so a missing or wrong file throws with the old scenes
    // intact.
    const std::shared_ptr<Node> holder = BuildScene(name);
    for (const Ref<Node>& old : Holders()) {
        if (old != &Kept()) {
            old->DestroyNow();
        }
    }
    // The new holder is in place before it wakes, so nodes that waking components create without a
    // parent land in the new scene.
    GetState().main = holder;
    MakeHolder(*holder, name);
    holder->RefreshActivity();
}

Task<> Scenes::Load(std::string name)
{
    State& state = GetState();
    const auto pending = state.loading.insert(name);
    co_await NextFrame();
    // Removed before the build, which may throw; a name left here would keep `Unload` waiting for
    // it.
    state.loading.erase(pending);
    // Destroyed holders stay in `added` until a later load sweeps them out, so readers of the list
    // must skip them.
    std::erase_if(state.added, [](const auto& holder) { return !holder->IsAlive(); });
    const std::shared_ptr<Node> holder = state.added.emplace_back(BuildScene(name));
    MakeHolder(*holder, name);
    holder->RefreshActivity();
}

Task<> Scenes::Unload(std::string name)
{
    // An unload requested while that scene is still loading waits and then removes it, instead of
    // finding nothing.
    co_await Until([&name] { return !GetState().loading.contains(name); });
    // Only added scenes are searched, so the main one cannot be unloaded this way. If the same
    // scene was added twice, one call destroys the first living one.
    if (const Ref<Node> holder = FindAdded(name)) {
        holder->Destroy();
        co_await NextFrame();
    }
}

bool Scenes::Exists(std::string_view name)
{
    return Content::Has(PathOf(name));
}

bool Scenes::IsLoaded(std::string_view name)
{
    // The initial main scene has an empty name, so without the first check an empty name would
    // count as loaded.
    return !name.empty() && (name == MainName() || FindAdded(name));
}

const std::string& Scenes::MainName()
{
    return Main().Name();
}

std::vector<Ref<Node>> Scenes::TopNodes()
{
    std::vector<Ref<Node>> nodes;
    for (const Ref<Node>& holder : Holders()) {
        std::ranges::copy(holder->Children(), std::back_inserter(nodes));
    }
    return nodes;
}

Ref<Node> Scenes::FindNode(std::string_view name, Search search)
{
    for (const Ref<Node>& holder : Holders()) {
        if (const Ref<Node> found = holder->FindDescendant(name, search)) {
            return found;
        }
    }
    return {};
}

Node& Scenes::Main()
{
    return *GetState().main;
}

Node& Scenes::Kept()
{
    return *GetState().kept;
}

std::vector<Ref<Node>> Scenes::Holders()
{
    std::vector<Ref<Node>> holders{Main()};
    for (const auto& holder : GetState().added) {
        holders.emplace_back(*holder);
    }
    holders.emplace_back(Kept());
    // Handles to holders already destroyed are empty and are dropped here, so callers can
    // dereference what they get.
    std::erase(holders, nullptr);
    return holders;
}

Ref<Node> Scenes::FindAdded(std::string_view name)
{
    const auto& added = GetState().added;
    const auto holder =
        std::ranges::find_if(added, [name](const auto& one) { return one->IsAlive() && one->Name() == name; });
    return holder == added.end() ? Ref<Node>() : Ref<Node>(**holder);
}

void Scenes::MakeHolder(Node& node, std::string name)
{
    node.m_name = std::move(name);
    // This must precede `RefreshActivity`: a node with neither a parent nor this flag is computed
    // as inactive, and its tree would stay asleep.
    node.m_isScene = true;
}

void Scenes::DestroyAll()
{
    // Everything is disabled before anything is destroyed, so a last disable still finds the managers it talks to.
    for (const Ref<Node>& holder : Holders()) {
        holder->SetActive(false);
    }
    // The holders are gathered anew, since the disable notices above may have destroyed some.
    // Unlike `Open`, this takes the kept nodes too.
    for (const Ref<Node>& holder : Holders()) {
        holder->DestroyNow();
    }
}

std::vector<Object*> Scenes::FindEvery(Node::Filter accepts, Search search)
{
    std::vector<Object*> found;
    for (const Ref<Node>& holder : Holders()) {
        std::ranges::copy(holder->FindEvery(accepts, Node::Reach::Children, search), std::back_inserter(found));
    }
    return found;
}

} // namespace engine
