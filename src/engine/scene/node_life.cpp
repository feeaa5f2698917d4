/*
 * Copies a tree in two passes that share one map from each original's id to its twin, and only
 * then places and wakes the result. Whether a node is active is derived from its own flag and its
 * parent and cached in `m_active`; a change spreads from parent to child and gathers the
 * components it touched, which are told afterwards. Destruction is queued by `Destroy` and carried
 * out by `DestroyNow`, which first disables the tree, then retires its components, then expires
 * children before parents. The runtime's burial list keeps the memory until the frame's
 * destruction is over.
 */
#include "engine/scene/component.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"

#include <algorithm>

// How nodes are made, copied, activated and destroyed. Every notice may re-enter any of it, so each step first changes
// the state, and then sends notices to a snapshot of handles whose targets check whether one is still owed.
namespace engine {

Node& Node::Create(std::string name, Ref<Node> parent)
{
    const auto node = std::make_shared<Node>();
    node->m_name = std::move(name);
    (parent ? *parent : Scenes::Main()).Adopt(node);
    node->RefreshActivity();
    return *node;
}

Node& Node::Copy(const Placement& placement) const
{
    Twins twins;
    return CopyInto(twins, placement);
}

Node& Node::CopyInto(Twins& twins, const Placement& placement) const
{
    // The structure comes first, so that the map holds every node and component of the tree before
    // any component's fields are copied with it. The copy joins no scene until both passes are
    // done, and no component wakes before the last refresh, when name, parent and pose are
    // settled.
    const std::shared_ptr<Node> copy = CopyStructure(twins);
    CopyFields(twins);
    copy->m_name += "(Clone)";
    // Without an override this takes the original's own flag, not its effective state: a copy of a
    // node that is inactive only because of its parent can become active under another one.
    copy->m_activeSelf = placement.active.value_or(m_activeSelf);
    (placement.parent ? *placement.parent : Scenes::Main()).Adopt(copy);
    if (placement.position) {
        copy->SetPosition(*placement.position);
    }
    if (placement.rotation) {
        copy->SetRotation(*placement.rotation);
    }
    copy->TellParentChanged(placement.position ? Keep::WorldPose : Keep::LocalPose);
    copy->RefreshActivity();
    return *copy;
}

std::shared_ptr<Node> Node::CopyStructure(Twins& twins) const
{
    auto copy = std::make_shared<Node>();
    TypeOf<Node>().Copy(copy.get(), this, twins);
    copy->m_layer = m_layer;
    twins.emplace(InstanceId(), copy.get());
    for (const auto& component : m_components) {
        const TypeInfo& type = component->GetType();
        const std::shared_ptr<Component> twin(static_cast<Component*>(type.Create().release()));
        twin->m_enabled = component->m_enabled;
        twins.emplace(component->InstanceId(), twin.get());
        copy->Attach(twin, type);
    }
    for (const auto& child : m_children) {
        copy->Adopt(child->CopyStructure(twins));
    }
    return copy;
}

void Node::CopyFields(const Twins& twins) const
{
    for (const auto& component : m_components) {
        component->GetType().Copy(WholeObject(*twins.at(component->InstanceId())), WholeObject(*component), twins);
    }
    for (const auto& child : m_children) {
        child->CopyFields(twins);
    }
}

Object& Node::CopyWith(const Component& original, const Placement& placement)
{
    Twins twins;
    // The node returned here is not what the caller wants; the map leads from the original
    // component to its twin on that node.
    original.GetNode().CopyInto(twins, placement);
    return *twins.at(original.InstanceId());
}

void Node::Attach(std::shared_ptr<Component> component, const TypeInfo& type)
{
    component->m_node = *this;
    component->m_type = &type;
    m_components.push_back(std::move(component));
}

void Node::Activate(Component& component)
{
    component.Wake();
    component.Settle();
}

void Node::SetActive(bool active)
{
    m_activeSelf = active;
    RefreshActivity();
}

void Node::RefreshActivity()
{
    std::vector<Ref<Component>> touched;
    SpreadActivity(touched);
    // Read before the first notice, because a waking component may call `SetActive` and change
    // `m_active`. One flag serves all of `touched`, since one spread flips the whole tree the same
    // way.
    const bool activated = m_active;
    for (const Ref<Component>& component : touched) {
        if (component) {
            activated ? component->Wake() : component->StopRoutines();
        }
    }
    // Settling waits until the whole tree is awake: with A on the node and B on its child, the
    // order is wake A, wake B, settle A, settle B.
    for (const Ref<Component>& component : touched) {
        if (component) {
            component->Settle();
        }
    }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& touched)
{
    // A node without a parent is active only as a scene holder, so a tree outside the scenes, such
    // as a template, stays inactive whatever its own flags say.
    const bool active = m_activeSelf && !m_dying && (m_parent ? m_parent->m_active : m_isScene);
    // Children depend on this node only through `m_active`, so when it has not changed the subtree
    // need not be visited.
    if (active == std::exchange(m_active, active)) {
        return;
    }
    for (const auto& component : m_components) {
        touched.emplace_back(*component);
    }
    for (const auto& child : m_children) {
        child->SpreadActivity(touched);
    }
}

void Node::Destroy()
{
    if (!IsAlive() || m_doomed) {
        return;
    }
    if (!IsInScene()) {
        throw Error("cannot destroy the template {}", Path());
    }
    // Set before queueing, so a second call adds no second entry. The node stays in its tree, and
    // may stay active, until the destruction step.
    m_doomed = true;
    Runtime::Current().DestroyLater(*this);
}

void Node::DestroyAfter(float seconds)
{
    Runtime::Current().Calls().Add(*this, seconds, 0, [this] { Destroy(); });
}

void Node::DestroyChildren()
{
    // `Destroy` only queues, so `m_children` does not change under this loop.
    for (const auto& child : m_children) {
        child->Destroy();
    }
}

bool Node::IsDoomed() const
{
    return m_doomed || m_dying || (m_parent && m_parent->IsDoomed());
}

void Node::DestroyNow()
{
    if (m_dying) {
        return;
    }
    // For a direct call this also rejects a template, by throwing before `m_dying` is set. After a
    // queued destroy it returns at once.
    Destroy();
    m_dying = true;
    RefreshActivity();
    // A destroy notice may still move other nodes into the tree, which then go with it.
    std::vector<Ref<Component>> components;
    // Each round takes the components not yet dying. With two components, round one retires both;
    // if a notice then moves in a node with one more, round two retires that, and round three
    // finds none and stops. This relies on `Retire` setting the component's `m_dying`.
    do {
        components.clear();
        MarkDying(components);
        for (const Ref<Component>& component : components) {
            if (component) {
                component->Retire();
            }
        }
    } while (!components.empty());
    ExpireTree();
}

void Node::MarkDying(std::vector<Ref<Component>>& components)
{
    m_dying = true;
    for (const auto& component : m_components) {
        if (!component->m_dying) {
            components.emplace_back(*component);
        }
    }
    for (const auto& child : m_children) {
        child->MarkDying(components);
    }
}

void Node::ExpireTree()
{
    Runtime& runtime = Runtime::Current();
    runtime.Bury(Detach());
    // The list is moved out first, because each child detaches itself from this node while the
    // loop runs.
    for (const auto& child : std::exchange(m_children, {})) {
        child->ExpireTree();
    }
    for (const auto& component : m_components) {
        component->Expire();
    }
    Expire();
}

void Node::RemoveNow(Component& component)
{
    // Burial adds an owner before the node's own entry is erased below, so the reference stays
    // usable to the end of this method and for a caller still inside the component.
    Runtime::Current().Bury(component.shared_from_this());
    component.Retire();
    component.Expire();
    component.m_node = nullptr;
    std::erase_if(m_components, [&component](const auto& entry) { return entry.get() == &component; });
}

} // namespace engine
