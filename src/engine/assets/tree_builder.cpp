/*
 * Builds node trees from composed descriptions in two passes. Make creates all nodes and attaches
 * components whose fields are still unread; Fill then reads those fields, and only then can
 * references be resolved, since whatever they name has to exist already. While reading, the codecs
 * call back into FindObject, FindAsset and FindAction, which search from the node of the component
 * being filled. A builder that never filled a component has no such node and refuses references
 * into a tree.
 */
#include "engine/assets/tree_builder.h"

#include "engine/assets/content.h"
#include "engine/base/slot.h"
#include "engine/base/text.h"
#include "engine/scene/layers.h"

#include <cctype>

namespace engine {
namespace {

Slot<ReferenceHook> referenceHook;

/// Every component has this action, whatever its `Describe` says.
constexpr std::string_view kSetEnabled = "SetEnabled";

/// Whether `part` is `value` or lies inside it.
bool Holds(const Value& value, const Value& part)
{
    // Compares addresses, not contents, so `part` must be the very object inside `value`; an equal
    // copy is not found.
    return &value == &part ||
           std::ranges::any_of(value.items, [&part](const Value& item) { return Holds(item, part); }) ||
           std::ranges::any_of(value.entries, [&part](const Value::Entry& entry) { return Holds(entry.value, part); });
}

/// The key of the innermost entry of `fields` that holds `part`, or "".
std::string_view KeyOf(const Value& fields, const Value& part)
{
    for (const Value::Entry& entry : fields.entries) {
        if (Holds(entry.value, part)) {
            const std::string_view inner = KeyOf(entry.value, part);
            // In "attack: {target: Door}" the reference to Door gives "target". List items have no
            // key, so in "targets: [A, B]" both give "targets".
            return inner.empty() ? std::string_view(entry.key) : inner;
        }
    }
    for (const Value& item : fields.items) {
        if (Holds(item, part)) {
            return KeyOf(item, part);
        }
    }
    return {};
}

/// The text before and after the first `separator`; without one, all of it comes before.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator)
{
    const std::size_t at = std::min(text.find(separator), text.size());
    // "Turret#left" gives "Turret" and "left". For "Turret" alone `at` is 6, and the min keeps the
    // second start at 6, within the text.
    return {text.substr(0, at), text.substr(std::min(at + 1, text.size()))};
}

bool NamesComponent(std::string_view key)
{
    // The capital letter is what tells a component from a field of the node. The cast is needed
    // because isupper is undefined for negative values.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

Ref<Node> Walk(Ref<Node> from, std::string_view path)
{
    for (const std::string& step : Split(path, '/')) {
        // Empty and "." steps stay where they are, so an empty path answers `from`. Once a step
        // leads nowhere, the rest are skipped and the result is null.
        if (from && !step.empty() && step != ".") {
            from = step == ".." ? from->Parent() : from->FindChild(step);
        }
    }
    return from;
}

/// The ends of `path` from those nodes at or below `scope` that begin it and lie least deep.
std::vector<Ref<Node>> NearestMatches(Node& scope, std::string_view path)
{
    const auto [first, rest] = Cut(path, '/');
    std::vector<Ref<Node>> matches;
    // Goes down level by level and finishes a level before it stops. Equally near matches are thus
    // all returned, for the caller to reject, while deeper ones are never looked at.
    for (std::vector<Node*> level{&scope}; !level.empty() && matches.empty();) {
        for (Node* node : std::exchange(level, {})) {
            // A node with the right name counts only if the rest of the path leads on from it;
            // otherwise the search goes on.
            if (const Ref<Node> end = node->Name() == first ? Walk(node, rest) : nullptr) {
                matches.push_back(end);
            }
            for (const auto& child : node->ChildList()) {
                level.push_back(child.get());
            }
        }
    }
    return matches;
}

/// `Target.Action(argument)`, taken apart.
struct Call {
    // "../Door.Open(0.5)" gives the target "../Door", the action "Open" and the argument "0.5".
    // Target and action are views into `written`, which must outlive the call.
    explicit Call(const Value& written) : argument{.file = written.file, .line = written.line}
    {
        const auto [head, tail] = Cut(written.AsText(), '(');
        // The head is shorter than the text only if there was a "(", and then a ")" has to end it.
        if (head.size() != written.text.size() && !tail.ends_with(')')) {
            written.Fail("a call's argument ends with \")\"");
        }
        // For "Open()" the tail is just ")", and the argument is left without text.
        if (tail.size() > 1) {
            argument.kind = Value::Kind::Scalar;
            argument.text = tail.substr(0, tail.size() - 1);
        }
        // The last dot counts, because a target may begin with "..". Dots in the argument were cut
        // off with the tail.
        const std::size_t dot = head.rfind('.');
        target = dot == std::string_view::npos ? "" : head.substr(0, dot);
        action = head.substr(dot + 1);
    }

    std::string_view target;
    std::string_view action;
    Value argument;
};

} // namespace

// The components of the result are not filled yet: the same builder must run Fill while the tree
// is still alive.
std::shared_ptr<Node> TreeBuilder::Make(const Value& description, std::string name)
{
    auto node = std::make_shared<Node>();
    node->SetName(std::move(name));
    // Gathers what is neither component, layer nor children, to be read as the node's own fields.
    // A `name` among them replaces the one given by the caller.
    Value ownFields{.kind = Value::Kind::Map};
    for (const Value::Entry& entry : description.AsMap()) {
        if (NamesComponent(entry.key)) {
            AddComponent(*node, entry);
        } else if (entry.key == "layer") {
            node->SetLayer(ReadLayer(entry.value));
        } else if (entry.key != "children") {
            ownFields.entries.push_back(entry);
        }
    }
    TypeOf<Node>().Read(node.get(), ownFields, *this);
    if (const Value* children = description.Find("children")) {
        for (const Value::Entry& child : children->AsMap()) {
            // A child is named by its key. Its components are added after its parent's, and Fill
            // keeps that order.
            node->Adopt(Make(child.value, child.key));
        }
    }
    return node;
}

void TreeBuilder::AddComponent(Node& node, const Value::Entry& entry)
{
    const auto [typeName, label] = Cut(entry.key, '#');
    Types::Blank blank;
    try {
        blank = Types::Make(typeName, entry.value);
    } catch (const Error& error) {
        // Raised again through the entry, so that the error belongs to the place in the file where
        // the component is written.
        entry.Fail(error.what());
    }
    if (!dynamic_cast<Component*>(blank.object)) {
        entry.Fail(fmt::format("{} is not a component", typeName));
    }
    // The node now owns the component. The blank keeps a plain pointer to it, which is good only
    // as long as the tree lives.
    const std::shared_ptr<Component> component(static_cast<Component*>(blank.owner.release()));
    node.Attach(component, *blank.type);
    // Taken out of the fields because it goes for every component, whatever fields its type has.
    if (const std::optional<Value> enabled = blank.fields.Take("enabled")) {
        component->SetEnabled(enabled->AsBool());
    }
    m_labels.emplace(component->InstanceId(), label);
    m_blanks.push_back(std::move(blank));
}

void TreeBuilder::Fill()
{
    for (const Types::Blank& blank : m_blanks) {
        // References are searched for from this node, and KeyOf looks for them in these fields, so
        // both must be set before each read.
        m_holder = &static_cast<Component*>(blank.object)->GetNode();
        m_fields = &blank.fields;
        blank.type->Read(WholeObject(*blank.object), blank.fields, *this);
    }
    m_fields = nullptr;
    // A second loop, so that in OnLoaded a component finds the fields of the whole tree read, not
    // just those of the components before it.
    for (const Types::Blank& blank : m_blanks) {
        blank.fields.Blame([&blank] { blank.object->OnLoaded(); });
    }
}

Object& TreeBuilder::FindObject(const Value& reference, Filter accepts, const std::type_info& wanted)
{
    const auto [path, label] = Cut(reference.AsText(), '#');
    const Ref<Node> node = reference.tag == "!template" ? Content::Template(path) : FindNode(path, reference);
    // FindNode throws when it finds nothing, so only a template can be missing here.
    if (!node) {
        reference.Fail(fmt::format("there is no template {}", path));
    }
    const auto referred = [this, &reference](Object& object) -> Object& {
        // The hook hears of each resolved object with the field that refers to it, or with an
        // empty key when no component is being filled.
        if (*referenceHook) {
            (*referenceHook)(object, m_fields ? KeyOf(*m_fields, reference) : std::string_view());
        }
        return object;
    };
    // Without a label the node itself is tried first, then its components in order. With one, as
    // in "Door#left", only components can match.
    if (label.empty() && accepts(*node)) {
        return referred(*node);
    }
    for (Component* component : ComponentsOf(*node, label)) {
        if (accepts(*component)) {
            return referred(*component);
        }
    }
    reference.Fail(fmt::format("{} has no {}{}{}", node->Path(), ShortName(wanted), label.empty() ? "" : "#", label));
}

std::shared_ptr<Asset> TreeBuilder::FindAsset(const Value& reference)
{
    // A scalar is a path and gives the shared, cached asset. Anything else describes an asset on
    // the spot, and each such reference makes a new one.
    if (reference.kind == Value::Kind::Scalar) {
        std::shared_ptr<Asset> asset = Content::Load<Asset>(reference.text);
        if (!asset) {
            reference.Fail("there is no asset " + reference.text);
        }
        return asset;
    }
    Types::Blank blank = Types::Make(reference);
    std::shared_ptr<Asset> asset = TakeAsset(blank);
    // Copies share the asset, so it cannot refer into the tree.
    TreeBuilder outsideTree;
    blank.Fill(outsideTree);
    return asset;
}

BoundAction TreeBuilder::FindAction(const Value& written)
{
    const Call call(written);
    Object& performer = FindPerformer(call.target, call.action, written);
    const auto* component = dynamic_cast<Component*>(&performer);
    const TypeInfo& type = component ? component->GetType() : TypeOf<Node>();
    // FindPerformer lets a component through without the action only for SetEnabled, so this must
    // be that built-in. A type that declares its own goes the usual way below.
    if (component && !type.HasAction(call.action)) {
        const bool enabled = call.argument.AsBool();
        // The argument is read now, so a wrong one fails while loading. The target comes in as a
        // parameter and is not captured.
        return {performer, [enabled](Object& target) { static_cast<Component&>(target).SetEnabled(enabled); },
                written.text};
    }
    return BoundAction::To(performer, type.PrepareAction(call.action, call.argument), written.text);
}

Object& TreeBuilder::FindPerformer(std::string_view target, std::string_view action, const Value& call) const
{
    const auto [path, label] = Cut(target, '#');
    Node& named = FindNode(path, call);
    // An action of the node itself comes before any of its components; a label skips this.
    if (label.empty() && TypeOf<Node>().HasAction(action)) {
        return named;
    }
    // Without a path the search climbs from the holder to its parents until some component can do
    // it. With a path only the named node is asked.
    for (Ref<Node> node = named; node; node = path.empty() ? node->Parent() : nullptr) {
        std::vector<Component*> able = ComponentsOf(*node, label);
        std::erase_if(able,
                      [action](Component* one) { return action != kSetEnabled && !one->GetType().HasAction(action); });
        // Never picks one by order. SetEnabled fits every component, so on a node with two of them
        // it needs a label.
        if (able.size() > 1) {
            call.Fail(
                fmt::format("several components of {} have the action {}; pick one with #", node->Path(), action));
        }
        if (!able.empty()) {
            return *able.front();
        }
    }
    call.Fail(fmt::format("unknown action \"{}\": no component of {} has it", action, named.Path()));
}

Node& TreeBuilder::FindNode(std::string_view path, const Value& reference) const
{
    if (!m_holder) {
        reference.Fail("an asset can only refer to a !template");
    }
    // Relative paths are walked from the holder. If that leads nowhere, the search by name below
    // still has its turn.
    if (path.empty() || path.starts_with('.')) {
        if (const Ref<Node> node = Walk(m_holder, path)) {
            return *node;
        }
    }
    // Widens the search from the holder's subtree to that of each ancestor. The first scope with a
    // match wins, so a node close by hides one of the same name further out.
    for (Ref<Node> scope = m_holder; scope; scope = scope->Parent()) {
        const std::vector<Ref<Node>> matches = NearestMatches(*scope, path);
        // Two matches at the same depth are an error rather than a choice.
        if (matches.size() > 1) {
            reference.Fail(fmt::format("\"{}\" could be {} or {}", path, matches[0]->Path(), matches[1]->Path()));
        }
        if (!matches.empty()) {
            return *matches.front();
        }
    }
    reference.Fail(fmt::format("there is no node \"{}\" near {}", path, m_holder->Path()));
}

std::vector<Component*> TreeBuilder::ComponentsOf(const Node& node, std::string_view label) const
{
    std::vector<Component*> components;
    for (const auto& component : node.ComponentList()) {
        const auto given = m_labels.find(component->InstanceId());
        // An empty label accepts all components; otherwise it may be the type's name or the text
        // after "#" in the component's key.
        if (label.empty() || component->GetType().Name() == label ||
            (given != m_labels.end() && given->second == label)) {
            components.push_back(component.get());
        }
    }
    return components;
}

// An empty hook turns the reporting off.
void SetReferenceHook(ReferenceHook hook)
{
    *referenceHook = std::move(hook);
}

std::shared_ptr<Asset> TakeAsset(Types::Blank& blank)
{
    // Checked before the release, since the static cast below relies on it. A failure leaves the
    // object with the blank.
    if (!dynamic_cast<Asset*>(blank.object)) {
        blank.fields.Fail(blank.type->Name() + " is not an asset");
    }
    return std::shared_ptr<Asset>(static_cast<Asset*>(blank.owner.release()));
}

} // namespace engine
