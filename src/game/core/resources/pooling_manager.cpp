/*
 * Hands out copies of templates and takes them back for reuse. Idle copies wait in `pools` under
 * their template; a copy in use is in no list. Each new copy gets a PoolingInstance that remembers
 * the template, and either its countdown or a caller returns the copy through BackToPool. The
 * manager must have woken before a PoolingInstance can send anything back.
 */
#include "game/core/resources/pooling_manager.h"

using engine::Node;
using engine::Ref;

namespace {

constexpr float kHitEffectSeconds = 1;
constexpr std::size_t kIdleCopiesKept = 5;

} // namespace

ENGINE_REGISTER(PoolingManager);

void PoolingManager::Describe(engine::Type<PoolingManager>& type)
{
    type.Field("hitFXs", &PoolingManager::hitFXs);
    type.Field("usePooling", &PoolingManager::usePooling);
}

Node& PoolingManager::GetPoolInstance(Ref<Node> original, bool autoCycle, float recycleTime, bool unscaleTime)
{
    Node& copy = ReuseOrCopy(original);
    if (autoCycle) {
        copy.Get<PoolingInstance>().SetTimer(recycleTime, unscaleTime);
    }
    return copy;
}

Node& PoolingManager::GetPoolInstance(Ref<Node> original, Ref<Node> parent, bool autoCycle, float recycleTime,
                                      bool unscaleTime)
{
    // The copy is already active when it moves to the new parent.
    Node& copy = GetPoolInstance(original, autoCycle, recycleTime, unscaleTime);
    copy.SetParent(parent);
    return copy;
}

Node& PoolingManager::GetPoolInstance(int index)
{
    return GetPoolInstance(engine::At(hitFXs, index), true, kHitEffectSeconds);
}

void PoolingManager::BackToPool(Node& go, Ref<Node> index)
{
    if (const Ref<PoolingInstance> pooled = go.Find<PoolingInstance>(); pooled && pooled->onReturned) {
        // The callback is taken out before it is called, so a return made from inside it can't run
        // it twice.
        std::exchange(pooled->onReturned, nullptr)();
    }
    if (!usePooling) {
        go.Destroy();
        return;
    }
    std::vector<Ref<Node>>& idle = pools[index];
    // Without this test a copy returned twice would be listed twice, and two later users would be
    // given the same node.
    if (std::ranges::find(idle, Ref(go)) == idle.end()) {
        idle.emplace_back(go);
        go.SetActive(false);
    }
}

void PoolingManager::DestroyNullGameObject()
{
    for (auto& [original, idle] : pools) {
        // Takes copies off the end until five are left, so eight become five. If one of those five
        // was destroyed elsewhere, the erase below leaves four.
        for (; idle.size() > kIdleCopiesKept; idle.pop_back()) {
            if (idle.back()) {
                idle.back()->Destroy();
            }
        }
        std::erase(idle, nullptr);
    }
}

Node& PoolingManager::ReuseOrCopy(Ref<Node> original)
{
    if (std::vector<Ref<Node>>& idle = pools[original]; !idle.empty()) {
        const Ref<Node> last = idle.back();
        idle.pop_back();
        // An idle copy may have been destroyed along with its parent or scene. Its empty reference
        // is dropped and a new copy is made, without trying the rest of the list.
        if (last) {
            last->SetActive(true);
            return *last;
        }
    }
    Node& copy = original->Copy({.parent = GetNode()});
    copy.Add<PoolingInstance>().index = original;
    return copy;
}

void PoolingInstance::Describe(engine::Type<PoolingInstance>& type)
{
    // Declared so that the copy of a live shot finds its way back to the same pool.
    type.Field("index", &PoolingInstance::index);
    type.Field("isBackToPool", &PoolingInstance::isBackToPool);
    type.Field("timer", &PoolingInstance::timer);
    type.Field("unscaleTime", &PoolingInstance::unscaleTime);
}

void PoolingInstance::SetTimer(float time, bool unscaled)
{
    timer = time;
    unscaleTime = unscaled;
    isBackToPool = true;
}

void PoolingInstance::ForceBackToPool()
{
    // Stopping the countdown first means that the copy comes out of the pool later without an old
    // timer running.
    isBackToPool = false;
    timer = 0;
    PoolingManager::instance->BackToPool(GetNode(), index);
}

void PoolingInstance::OnUpdate()
{
    // The conditional picks the time step and is evaluated before the subtraction. With 0.05
    // seconds left and steps of 0.02, the timer goes to 0.03, 0.01 and -0.01, and the copy returns
    // on the third update.
    if (isBackToPool && (timer -= unscaleTime ? engine::Time::RealDelta() : engine::Time::Delta()) < 0) {
        ForceBackToPool();
    }
}
