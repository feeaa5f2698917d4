#pragma once

#include "engine/async/task.h"
#include "engine/scene/node.h"

#include <string>
#include <vector>

namespace engine {

/// The loaded scenes: the main one, those added to it, and the nodes kept across loads. A scene named "Town" is the
/// file content/scenes/Town.yaml, whose `children` are its top-level nodes.
class Scenes {
public:
    /// Replaces every scene by this one, at once, and makes it the main scene. Throws, changing nothing, when the
    /// file is missing or wrong.
    static void Open(const std::string& name);

    /// Adds a scene in a later frame. The task fails, and nothing is added, when the file is missing or wrong.
    static Task<> Load(std::string name);

    /// Destroys an added scene at the end of the frame; the task ends early in the next. Does nothing for a scene that
    /// is not loaded.
    static Task<> Unload(std::string name);

    static bool Exists(std::string_view name);
    static bool IsLoaded(std::string_view name);
    static const std::string& MainName();

    /// The top-level nodes: scene by scene in the order loaded, the kept ones last.
    static std::vector<Ref<Node>> TopNodes();

    /// The first node of that name, depth first.
    static Ref<Node> FindNode(std::string_view name, Search search = Search::Active);

    /// Every component that is a `T`, depth first.
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::Active)
    {
        return Node::Cast<T>(FindEvery(&Node::Is<T>, search));
    }

    template <class T>
    static Ref<T> Find(Search search = Search::Active)
    {
        const auto all = FindAll<T>(search);
        return all.empty() ? Ref<T>() : all.front();
    }

private:
    friend class Node;
    friend class Runtime;
    struct State;

    static State& GetState();
    static Node& Main();
    static Node& Kept();
    static std::vector<Ref<Node>> Holders();
    static Ref<Node> FindAdded(std::string_view name);
    static void MakeHolder(Node& node, std::string name);
    static void DestroyAll();
    static std::vector<Object*> FindEvery(Node::Filter accepts, Search search);
};

} // namespace engine
