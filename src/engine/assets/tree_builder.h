#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <map>

namespace engine {

/// Turns composed content into nodes and components, and finds what their fields refer to. Making the tree and filling
/// it are two steps, so that a field can refer to anything in the tree, its own template included.
class TreeBuilder final : public Resolver {
public:
    /// Nodes with blank components.
    std::shared_ptr<Node> Make(const Value& description, std::string name);
    void Fill();

    Object& FindObject(const Value& reference, Filter accepts, const std::type_info& wanted) override;
    std::shared_ptr<Asset> FindAsset(const Value& reference) override;
    BoundAction FindAction(const Value& call) override;

private:
    void AddComponent(Node& node, const Value::Entry& entry);
    Node& FindNode(std::string_view path, const Value& reference) const;
    /// Those that answer to `label` by their label or type; all for an empty one.
    std::vector<Component*> ComponentsOf(const Node& node, std::string_view label) const;
    Object& FindPerformer(std::string_view target, std::string_view action, const Value& call) const;

    std::vector<Types::Blank> m_blanks;
    std::map<int, std::string> m_labels; ///< By instance id.
    Node* m_holder = nullptr;            ///< The node whose component is being filled; none for an asset.
    const Value* m_fields = nullptr;     ///< The fields of that component, as content gives them.
};

/// Hears each node or component that a field of content comes to refer to, with the field's name (the innermost, in a
/// record; "" where it is unknown), for tools that look content over.
using ReferenceHook = std::function<void(const Object& referred, std::string_view field)>;
/// The hook lasts as long as the runtime; setting another replaces it.
void SetReferenceHook(ReferenceHook hook);

/// The asset that `Type: {fields}` names, taken out of its blank.
std::shared_ptr<Asset> TakeAsset(Types::Blank& blank);

} // namespace engine
