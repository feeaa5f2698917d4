/*
 * Keeps trees in which a parent owns its children and a child points back with a plain pointer.
 * Top-level nodes hang below a hidden scene node, which Parent, Path and Root leave out. World
 * poses are cached: a change marks the subtree stale and tells watchers, and the next read
 * computes what it needs, parents first. A move takes a node out with Detach and puts it in with
 * Adopt. Component searches share one walk, Visit.
 */
#include "engine/scene/node.h"

#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"

#include <algorithm>

// A node's place in its tree, its pose, and searches. node_life.cpp has activation, copying and destruction.
namespace engine {
namespace {

/// A parent scaled to nothing leaves no way back to local space; any finite answer will do there.
Vec3 DivideSafely(const Vec3& vector, const Vec3& scale)
{
    // Picks 0 on each axis whose scale is 0 and drops the infinity or NaN computed there: (6, 4,
    // 5) by (2, 0, 1) gives (3, 0, 5).
    return glm::mix(vector / scale, Vec3(0), glm::equal(scale, Vec3(0)));
}

} // namespace

void Node::Describe(Type<Node>& type)
{
    type.Field("name", &Node::m_name);
    type.Field("active", &Node::m_activeSelf);
    type.Field("tag", &Node::m_tag);
    type.Field("position", &Node::m_localPosition);
    type.Field("rotation", &Node::m_localRotation);
    type.Field("scale", &Node::m_localScale);
    type.Action("SetActive", &Node::SetActive);
    type.Action("Destroy", &Node::Destroy);
}

std::string Node::Path() const
{
    const Ref<Node> parent = Parent();
    return parent ? parent->Path() + "/" + m_name : m_name;
}

void Node::SetLayer(int layer)
{
    m_layer = CheckedLayer(layer);
    TellWatchers();
}

Ref<Node> Node::Parent() const
{
    return m_parent && !m_parent->m_isScene ? m_parent : nullptr;
}

Node& Node::Root()
{
    const Ref<Node> parent = Parent();
    return parent ? parent->Root() : *this;
}

void Node::SetParent(Ref<Node> parent, Keep keep)
{
    if (m_dying) {
        return;
    }
    Node* target = parent ? parent.Get() : Root().m_parent;
    // The order of the tests matters: for a template given no parent, target is null, and the
    // first test ends the check before target is used. IsInside also refuses the node itself as
    // its own parent.
    if (!IsInScene() || !target->IsInScene() || target->IsInside(*this)) {
        throw Error("cannot move {} below itself, or into or out of a template", Path());
    }
    // A copy, because the cached pose is computed anew once the node hangs elsewhere.
    const WorldPose before = World();
    Node& previous = *m_parent;
    target->Adopt(Detach());
    if (keep == Keep::WorldPose) {
        SetPosition(before.matrix[3]);
        SetRotation(before.rotation);
        const Vec3 outer = target->WorldScale();
        // World scale 6 below a parent of scale 2 becomes local scale 3. On an axis where either
        // is 0 the division would say nothing useful, so the local scale stays, and a node leaving
        // a flattened parent regains its size.
        SetLocalScale(glm::mix(before.scale / outer, m_localScale, glm::equal(outer * before.scale, Vec3(0))));
    }
    previous.TellChildMoved();
    TellParentChanged(keep);
    RefreshActivity();
}

void Node::TellParentChanged(Keep kept)
{
    // Walks a copy that shares ownership, so a hook may add or remove components without upsetting
    // the loop.
    for (const auto& component : std::vector(m_components)) {
        Contain("OnParentChanged", [&] { component->OnParentChanged(kept); });
    }
}

void Node::TellChildMoved()
{
    for (const auto& component : std::vector(m_components)) {
        component->Notify("OnChildMoved", &Component::OnChildMoved);
    }
}

void Node::KeepAcrossLoads()
{
    SetParent(Scenes::Kept());
}

bool Node::IsInside(const Node& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

bool Node::IsInScene() const
{
    // Climbs to the topmost node. A scene's hidden node carries the flag there, while the top of a
    // template does not.
    return m_parent ? m_parent->IsInScene() : m_isScene;
}

Node& Node::Child(int index) const
{
    return *At(m_children, index);
}

std::vector<Ref<Node>> Node::Children() const
{
    std::vector<Ref<Node>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) {
        children.emplace_back(*child);
    }
    return children;
}

Ref<Node> Node::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    // Follows only the first child of that name. If two are called "Arm" and only the second has a
    // "Hand", "Arm/Hand" finds nothing.
    const auto child = std::ranges::find(m_children, path.substr(0, slash), &Node::m_name);
    if (child == m_children.end()) {
        return {};
    }
    return slash == std::string_view::npos ? Ref<Node>(**child) : (*child)->FindChild(path.substr(slash + 1));
}

Ref<Node> Node::FindDescendant(std::string_view name, Search search) const
{
    for (const auto& child : m_children) {
        // Tests the child's own switch, so the search also works in a template, where no node is
        // active. A child switched off hides all below it.
        if (search == Search::Active && !child->m_activeSelf) {
            continue;
        }
        if (const Ref<Node> found = child->m_name == name ? Ref<Node>(*child) : child->FindDescendant(name, search)) {
            return found;
        }
    }
    return {};
}

int Node::SiblingIndex() const
{
    if (!m_parent) {
        return 0;
    }
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    if (Node* parent = m_parent) {
        std::shared_ptr<Node> self = Detach();
        // The index counts among the siblings that remain after Detach. With A, B, C, moving A to
        // 2 gives B, C, A. The parent is remembered above because Detach clears it.
        parent->Adopt(std::move(self), std::clamp(index, 0, parent->ChildCount()));
        parent->TellChildMoved();
    }
}

void Node::MakeLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::Adopt(std::shared_ptr<Node> child, std::optional<int> index)
{
    // The child must already be detached, as nothing here takes it off an earlier parent's list.
    child->m_parent = this;
    child->InvalidatePose();
    m_children.insert(m_children.begin() + index.value_or(ChildCount()), std::move(child));
}

std::shared_ptr<Node> Node::Detach()
{
    // This reference keeps the node alive when the parent's entry, perhaps the only other owner,
    // is erased.
    auto self = std::static_pointer_cast<Node>(shared_from_this());
    if (m_parent) {
        // From the back, so that taking thousands of children away, youngest first, is not quadratic.
        auto& siblings = std::exchange(m_parent, nullptr)->m_children;
        if (const auto entry = std::find(siblings.rbegin(), siblings.rend(), self); entry != siblings.rend()) {
            // The base of a reverse iterator lies one past the element it stands for, hence the
            // step back.
            siblings.erase(std::prev(entry.base()));
        }
    }
    return self;
}

void Node::SetLocalPosition(const Vec3& position)
{
    // Setting an equal value leaves the cached pose valid and the watchers undisturbed.
    if (std::exchange(m_localPosition, position) != position) {
        InvalidatePose();
    }
}

void Node::SetLocalRotation(const Quat& rotation)
{
    if (rotation != m_localRotation) {
        // Must be of unit length, because SetRotation and ToLocal use the conjugate as the
        // inverse.
        m_localRotation = glm::normalize(rotation);
        InvalidatePose();
    }
}

void Node::SetLocalScale(const Vec3& scale)
{
    if (std::exchange(m_localScale, scale) != scale) {
        InvalidatePose();
    }
}

void Node::SetPosition(const Vec3& position)
{
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void Node::SetRotation(const Quat& rotation)
{
    // Takes the parent's turn off first: 120 degrees wanted below a parent at 90 about the same
    // axis leaves 30.
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void Node::Face(const Vec3& direction)
{
    if (Normalized(direction) != Vec3(0)) {
        SetRotation(LookRotation(direction));
    }
}

void Node::RotateAround(const Vec3& pivot, const Vec3& axis, float degrees)
{
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(pivot + turn * (Position() - pivot));
    SetRotation(turn * Rotation());
}

Vec3 Node::ToWorld(const Vec3& localPoint) const
{
    return WorldMatrix() * Vec4(localPoint, 1);
}

Vec3 Node::ToLocal(const Vec3& worldPoint) const
{
    const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in the reverse of the order ComputeWorld applies them.
    // With position 1, scale 2 and no rotation, 7 becomes 3. Going level by level avoids inverting
    // the world matrix, which has no inverse once a scale is 0.
    return DivideSafely(glm::conjugate(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

void Node::ComputeWorld() const
{
    const glm::mat3 axes = glm::mat3_cast(m_localRotation);
    // Builds translation times rotation times scale directly, by stretching the rotated axes.
    // Rotation and scale are also kept apart, since uneven scales above a rotated node can shear
    // the matrix, and neither could then be read back from it.
    m_world.matrix = Mat4(Vec4(axes[0] * m_localScale.x, 0), Vec4(axes[1] * m_localScale.y, 0),
                          Vec4(axes[2] * m_localScale.z, 0), Vec4(m_localPosition, 1));
    m_world.rotation = m_localRotation;
    m_world.scale = m_localScale;
    if (m_parent && !m_parent->m_isScene) {
        // Brings the parent up to date first, which upholds the rule InvalidatePose relies on: no
        // node has a valid pose below a stale parent.
        const WorldPose& outer = m_parent->World();
        m_world.matrix = outer.matrix * m_world.matrix;
        m_world.rotation = outer.rotation * m_world.rotation;
        m_world.scale *= outer.scale;
    }
    ++m_world.version;
    m_poseStale = false;
}

void Node::InvalidatePose()
{
    // Computing a pose computes the parent's first, so below a stale node all are stale already.
    if (!std::exchange(m_poseStale, true)) {
        TellWatchers();
        for (const auto& child : m_children) {
            child->InvalidatePose();
        }
    }
}

void Node::TellWatchers() const
{
    // Walks the list itself, so a watcher must not add or remove watchers from inside the notice.
    for (NodeWatcher* watcher : m_watchers) {
        watcher->OnNodeChanged();
    }
}

/// Shows `visitor` the components within reach until it answers true.
template <class Visitor>
bool Node::Visit(Reach reach, Search search, Visitor& visitor) const
{
    if (std::ranges::any_of(m_components, [&visitor](const auto& component) { return visitor(*component); })) {
        return true;
    }
    // The starting node has been shown whatever its state. Below it, a child switched off is
    // skipped with its whole subtree under Search::Active.
    if (reach == Reach::Children) {
        return std::ranges::any_of(m_children, [&](const auto& child) {
            return (search == Search::All || child->m_activeSelf) && child->Visit(reach, search, visitor);
        });
    }
    // Upwards an inactive parent is passed over, but the climb goes on, as one above it may be
    // active. Reach::Self keeps each step to that parent's own components.
    for (const Node* above = m_parent; reach == Reach::Parents && above; above = above->m_parent) {
        if ((search == Search::All || above->m_active) && above->Visit(Reach::Self, search, visitor)) {
            return true;
        }
    }
    return false;
}

Object* Node::FindFirst(Filter accepts, Reach reach, Search search) const
{
    Object* found = nullptr;
    auto visitor = [&](Component& component) {
        found = accepts(component) ? &component : nullptr;
        return found != nullptr;
    };
    Visit(reach, search, visitor);
    return found;
}

std::vector<Object*> Node::FindEvery(Filter accepts, Reach reach, Search search) const
{
    std::vector<Object*> found;
    auto visitor = [&](Component& component) {
        if (accepts(component)) {
            found.push_back(&component);
        }
        // Never answers true, so the walk does not stop at the first match.
        return false;
    };
    Visit(reach, search, visitor);
    return found;
}

Object& Node::Require(Filter accepts, const std::type_info& wanted) const
{
    Object* found = FindFirst(accepts, Reach::Self, Search::All);
    if (!found) {
        throw Error("{} has no {}", Path(), ShortName(wanted));
    }
    return *found;
}

bool Node::CallAction(std::string_view name, const Value& argument)
{
    // Prepares all the calls before running any, so an action that changes this node's components
    // cannot disturb the loop, and an exception while preparing leaves no action half done across
    // components.
    ActionList calls;
    for (const auto& component : m_components) {
        if (PreparedAction call = component->GetType().PrepareAction(name, argument)) {
            calls.actions.push_back(BoundAction::To(*component, std::move(call), std::string(name)));
        }
    }
    calls.Invoke();
    return !calls.IsEmpty();
}

} // namespace engine
