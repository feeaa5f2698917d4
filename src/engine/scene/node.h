#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/reflect/type.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Component;
class Node;

/// Whether a search looks at inactive nodes too.
enum class Search { Active, All };

/// Which pose a node keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// Where a copy goes. What is left out stays as the original has it locally.
struct Placement {
    Ref<Node> parent;             ///< None: the top of the main scene.
    std::optional<Vec3> position; ///< In the world.
    std::optional<Quat> rotation; ///< In the world.
    std::optional<bool> active;
};

/// Hears when a node's layer or world pose changes, so that a system need not look at those that rest. After one
/// notice of the pose there is none until the pose has been read. It may only take note, and not touch the tree.
class NodeWatcher {
public:
    virtual void OnNodeChanged() = 0;

protected:
    ~NodeWatcher() = default;
};

/// Copies a template or live node. Given a component, it copies its node and answers the copy's component.
template <class T>
Ref<T> Spawn(const Ref<T>& original, const Placement& placement = {});

/// An object of a scene: a name, a pose, components and ordered children. A template is a tree of nodes that is in no
/// scene, and therefore never active.
class Node final : public Object {
public:
    static void Describe(Type<Node>& type);

    /// A new, active node; without a parent, at the top of the main scene.
    static Node& Create(std::string name, Ref<Node> parent = {});

    /// A deep copy of this template or live node, named "<name>(Clone)": declared fields keep their current values,
    /// references into the tree lead into the copy, assets are shared. It wakes inside the call if it is active.
    Node& Copy(const Placement& placement = {}) const;

    /// At the end of the frame, or of the one in which `seconds` of game time have passed. Until then the node works.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    void DestroyNow();
    /// Whether it or a parent is to be destroyed at the end of the frame.
    bool IsDoomed() const;

    /// Moves the node to the top of the scene that no load or unload touches.
    void KeepAcrossLoads();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the top down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    // Activity

    /// In a scene, and switched on together with all its parents.
    bool IsActive() const { return m_active; }
    /// The node's own switch.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// Wakes, enables and disables components inside the call.
    void SetActive(bool active);

    // Hierarchy

    /// Empty at the top of a scene.
    Ref<Node> Parent() const;
    /// The topmost parent, or this node.
    Node& Root();
    /// No parent: the top of the scene it is in. The node becomes the last child.
    void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
    /// Also true for the node itself.
    bool IsInside(const Node& ancestor) const;
    /// False for a template.
    bool IsInScene() const;

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Throws when there is none.
    Node& Child(int index) const;
    /// A snapshot, so the caller may change the hierarchy while walking it.
    std::vector<Ref<Node>> Children() const;
    /// The child of that name, or a deeper one by "Arm/Hand"; inactive ones count.
    Ref<Node> FindChild(std::string_view path) const;
    /// The first node of that name at any depth below, depth first.
    Ref<Node> FindDescendant(std::string_view name, Search search = Search::All) const;

    int SiblingIndex() const;
    /// Clamped. Among widgets, later siblings are drawn in front.
    void SetSiblingIndex(int index);
    void MakeFirstSibling() { SetSiblingIndex(0); }
    void MakeLastSibling();

    // Pose

    const Vec3& LocalPosition() const { return m_localPosition; }
    const Quat& LocalRotation() const { return m_localRotation; }
    const Vec3& LocalScale() const { return m_localScale; }
    Vec3 LocalEuler() const { return ToEuler(m_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return World().matrix[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales from the top down.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Turns forward to a direction of the world; zero does nothing.
    void Face(const Vec3& direction);
    void LookAt(const Vec3& point) { Face(point - Position()); }
    /// By an offset in the world.
    void Move(const Vec3& offset) { SetPosition(Position() + offset); }
    /// About its own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(m_localRotation * FromEuler(degrees)); }
    void RotateAround(const Vec3& pivot, const Vec3& axis, float degrees);

    Vec3 ToWorld(const Vec3& localPoint) const;
    Vec3 ToLocal(const Vec3& worldPoint) const;

    /// Differs from an earlier reading whenever the world pose may have changed, so that systems can skip what rests.
    std::uint32_t PoseVersion() const { return World().version; }
    /// A watcher must be removed before it goes.
    void AddWatcher(NodeWatcher& watcher) { m_watchers.push_back(&watcher); }
    void RemoveWatcher(NodeWatcher& watcher) { std::erase(m_watchers, &watcher); }

    // Components. `T` may be a class, a base class or an interface. Searches go depth first, this node first.

    /// Adds a component, which wakes inside the call if the node is active.
    template <class T>
    T& Add()
    {
        return Add<T>([](T& /*component*/) {});
    }

    /// The same, letting `setUp` fill the component before it wakes.
    template <class T, std::invocable<T&> SetUp>
    T& Add(SetUp&& setUp)
    {
        auto owned = std::make_shared<T>();
        T& component = *owned;
        Attach(std::move(owned), TypeOf<T>());
        std::forward<SetUp>(setUp)(component);
        Activate(component);
        return component;
    }

    template <class T>
    Ref<T> Find() const
    {
        return Cast<T>(FindFirst(&Is<T>, Reach::Self, Search::All));
    }

    /// Like `Find`, for a component that must be there: throws when it is not.
    template <class T>
    T& Get() const
    {
        return *Cast<T>(&Require(&Is<T>, typeid(T)));
    }

    template <class T>
    std::vector<Ref<T>> FindAll() const
    {
        return Cast<T>(FindEvery(&Is<T>, Reach::Self, Search::All));
    }

    /// This node always counts; `Search::Active` leaves out children that are switched off.
    template <class T>
    Ref<T> FindInChildren(Search search = Search::Active) const
    {
        return Cast<T>(FindFirst(&Is<T>, Reach::Children, search));
    }

    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::Active) const
    {
        return Cast<T>(FindEvery(&Is<T>, Reach::Children, search));
    }

    /// This node always counts; `Search::Active` leaves out parents that are not active.
    template <class T>
    Ref<T> FindInParents(Search search = Search::All) const
    {
        return Cast<T>(FindFirst(&Is<T>, Reach::Parents, search));
    }

    /// Calls the action of that name on each component that has one, and answers whether any had. The argument is
    /// written as in content.
    bool CallAction(std::string_view name, const Value& argument = {});

    /// For systems that walk a tree every frame and change nothing in it meanwhile.
    const std::vector<std::shared_ptr<Node>>& ChildList() const { return m_children; }
    const std::vector<std::shared_ptr<Component>>& ComponentList() const { return m_components; }

private:
    friend class Component;
    friend class Runtime;
    friend class Scenes;
    friend class TreeBuilder;
    template <class T>
    friend Ref<T> Spawn(const Ref<T>& original, const Placement& placement);

    enum class Reach { Self, Children, Parents };
    using Filter = bool (*)(const Object&);

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    template <class T>
    static bool Is(const Object& object)
    {
        return dynamic_cast<const T*>(&object) != nullptr;
    }

    template <class T>
    static Ref<T> Cast(Object* object)
    {
        return object ? RefTo<T>(*object) : Ref<T>();
    }

    template <class T>
    static std::vector<Ref<T>> Cast(const std::vector<Object*>& objects)
    {
        std::vector<Ref<T>> refs;
        refs.reserve(objects.size());
        for (Object* object : objects) {
            refs.push_back(RefTo<T>(*object));
        }
        return refs;
    }

    Object* FindFirst(Filter accepts, Reach reach, Search search) const;
    std::vector<Object*> FindEvery(Filter accepts, Reach reach, Search search) const;
    Object& Require(Filter accepts, const std::type_info& wanted) const;
    template <class Visitor>
    bool Visit(Reach reach, Search search, Visitor& visitor) const;

    void Attach(std::shared_ptr<Component> component, const TypeInfo& type);
    static void Activate(Component& component);
    void RemoveNow(Component& component);
    void Adopt(std::shared_ptr<Node> child, std::optional<int> index = {});
    std::shared_ptr<Node> Detach();
    Node& CopyInto(Twins& twins, const Placement& placement) const;
    static Object& CopyWith(const Component& original, const Placement& placement);
    std::shared_ptr<Node> CopyStructure(Twins& twins) const;
    void CopyFields(const Twins& twins) const;

    void TellParentChanged(Keep kept);
    void TellChildMoved();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& touched);
    void MarkDying(std::vector<Ref<Component>>& components);
    void ExpireTree();

    const WorldPose& World() const
    {
        if (m_poseStale) {
            ComputeWorld();
        }
        return m_world;
    }
    void ComputeWorld() const;
    void InvalidatePose();
    void TellWatchers() const;

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    Node* m_parent = nullptr;
    std::vector<std::shared_ptr<Node>> m_children;
    std::vector<std::shared_ptr<Component>> m_components;
    std::vector<NodeWatcher*> m_watchers;

    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale{1};
    mutable WorldPose m_world;
    mutable bool m_poseStale = true;

    bool m_isScene = false; ///< The hidden node that holds a scene's top-level nodes.
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_doomed = false;
    bool m_dying = false;
};

template <class T>
Ref<T> Spawn(const Ref<T>& original, const Placement& placement)
{
    if constexpr (std::same_as<T, Node>) {
        return original->Copy(placement);
    } else {
        return RefTo<T>(Node::CopyWith(*original, placement));
    }
}

} // namespace engine
