#include "engine/assets/compose.h"
#include "engine/assets/content.h"
#include "engine/assets/tree_builder.h"
#include "engine/base/text.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "game/combat/hits/hit_box_variants.h"
#include "game/combat/hits/spell_modifiers.h"
#include "game/combat/projectiles/bullet_base.h"
#include "tests/game/content_check/checks.h"

#include <functional>
#include <optional>
#include <regex>

namespace tests::check {
namespace {

using engine::Content;
using engine::Value;

/// Files that their own readers read, rather than the template and asset loaders.
constexpr std::array kDocumentFolders{"text/", "settings/", "sets/"};

/// Fields whose text is a term that code or a component translates.
constexpr std::array kTermKeys{"term", "titleName"};

/// Fields that name a row of a static table, and the column that the row is found by.
struct RowKey {
    std::string_view key;
    std::string_view table;
    std::string_view column;
};
constexpr std::array kRowKeys{
    RowKey{"dataSourceID", "CharacterData", "ID"}, RowKey{"heroId", "CharacterData", "ID"},
    RowKey{"abilityID", "AbilityData", "ID"},      RowKey{"shapeDataID", "RuneShapeData", "ID"},
    RowKey{"sourceName", "BulletData", "Name"},
};

/// Fields that name a content file by its path below a folder, or by its name alone ("" for a name in any folder).
struct FileKey {
    std::string_view key;
    std::string_view folder;
};
constexpr std::array kFileKeys{FileKey{"sceneName", "scenes/"}, FileKey{"enemiesName", ""}};

/// Fields that pick an entry, counted from 0, of a list that another file gives.
struct IndexKey {
    std::string_view key;
    std::string_view list;
};
constexpr std::array kIndexKeys{IndexKey{"audioID", "musics"}};

/// The end condition whose lifetime a bullet row gives.
constexpr std::string_view kLifetimeCondition = "bulletData_LifeTime";

/// What files name in other files.
struct FileUses {
    std::vector<Use> files;
    std::map<std::string, std::vector<Use>, std::less<>> indices; ///< By the list they index.
};

std::string Place(const Value& value)
{
    return fmt::format("{}:{}", value.file ? *value.file : "?", value.line);
}

bool IsParameter(const Value& value)
{
    return value.text.starts_with('$');
}

/// Calls `visit` with every value and the key it stands under ("" in a list).
void Walk(const Value& value, std::string_view key, const std::function<void(const Value&, std::string_view)>& visit)
{
    visit(value, key);
    for (const Value& item : value.items) {
        Walk(item, "", visit);
    }
    for (const Value::Entry& entry : value.entries) {
        Walk(entry.value, entry.key, visit);
    }
}

/// What one entry of a set names: a template path, or every file directly in a folder as "folder/*".
std::vector<std::string> Members(const std::string& named)
{
    if (!named.ends_with("/*")) {
        return {named};
    }
    const std::string folder = named.substr(0, named.size() - 2);
    std::vector<std::string> members = Content::List(folder);
    std::erase_if(members, [&folder](const std::string& path) { return path.rfind('/') != folder.size(); });
    return members;
}

/// The templates that the game loads by path: those that a field names with !template and those of the sets.
std::set<std::string, std::less<>> LoadedByPath(Findings& findings, const std::vector<std::string>& paths)
{
    std::set<std::string, std::less<>> loaded;
    for (const std::string& path : paths) {
        try {
            const Value& document = *Content::Document(path);
            if (path.starts_with("sets/")) {
                for (const Value& entry : document.AsList()) {
                    std::ranges::copy(Members(entry.AsText()), std::inserter(loaded, loaded.end()));
                }
            }
            Walk(document, "", [&loaded](const Value& value, std::string_view /*key*/) {
                if (value.tag == "!template" && !IsParameter(value)) {
                    loaded.insert(value.text.substr(0, value.text.find('#')));
                }
            });
        } catch (const std::exception& error) {
            findings.Add(FaultKind::BrokenFile, path + ".yaml", error.what());
        }
    }
    return loaded;
}

/// Sorts a loader's "file:line: cause" by what it speaks of.
void AddLoadError(Findings& findings, std::string_view path, std::string_view message)
{
    static const std::regex placed(R"(^([^:\s]+:\d+): ([^]*)$)");
    std::string where = std::string(path) + ".yaml";
    std::string cause(message);
    if (std::cmatch match; std::regex_match(message.begin(), message.end(), match, placed)) {
        where = match[1].str();
        cause = match[2].str();
    }
    const auto says = [&cause](std::string_view text) { return cause.find(text) != std::string::npos; };
    if (says("Node has no field")) {
        cause += "; a file of fields that no one includes is read as a template";
    }
    const FaultKind kind = says("there is no sprites/")             ? FaultKind::MissingSprite
                           : says("there is no sound")              ? FaultKind::MissingSound
                           : says("unknown action")                 ? FaultKind::UnboundButton
                           : says("Node has no field")              ? FaultKind::BrokenFile
                           : says("there is no") || says("has no ") ? FaultKind::DanglingReference
                                                                    : FaultKind::BrokenFile;
    findings.Add(kind, std::move(where), std::move(cause));
}

/// A projectile's end condition that takes its lifetime from a bullet row names that row.
void NoteLifetimeRow(const Value& value, Uses& uses)
{
    if (value.kind != Value::Kind::Map) {
        return;
    }
    const Value* type = value.Find("endConditionType");
    const Value* row = value.Find("endConditionString");
    if (type && type->kind == Value::Kind::Scalar && type->text == kLifetimeCondition && row &&
        row->kind == Value::Kind::Scalar && !IsParameter(*row)) {
        uses.rows.push_back({"BulletData", "Name", {row->text, Place(*row)}});
    }
}

/// What a composed file names: terms, sounds, rows of the tables and other files.
void NoteUses(const Value& composed, Uses& uses, FileUses& named)
{
    Walk(composed, "", [&](const Value& value, std::string_view key) {
        if (value.kind == Value::Kind::List) {
            std::size_t& longest = uses.lists[std::string(key)];
            longest = std::max(longest, value.items.size());
        }
        NoteLifetimeRow(value, uses);
        if (value.kind != Value::Kind::Scalar || value.text.empty() || IsParameter(value)) {
            return;
        }
        if (value.text.starts_with("event:/")) {
            uses.sounds.push_back({value.text, Place(value)});
        }
        if (std::ranges::find(kTermKeys, key) != kTermKeys.end()) {
            uses.terms.push_back({value.text, Place(value)});
        }
        for (const RowKey& row : kRowKeys) {
            if (row.key == key) {
                uses.rows.push_back({std::string(row.table), std::string(row.column), {value.text, Place(value)}});
            }
        }
        for (const FileKey& file : kFileKeys) {
            if (file.key == key) {
                named.files.push_back({std::string(file.folder) + value.text, Place(value)});
            }
        }
        for (const IndexKey& index : kIndexKeys) {
            if (index.key == key) {
                named.indices[std::string(index.list)].push_back({value.text, Place(value)});
            }
        }
    });
}

/// A path with a folder names that file; a bare name, any file of that name. An index lies within its list.
void CheckFileUses(Findings& findings, const FileUses& named, const Uses& uses, const std::vector<std::string>& paths)
{
    for (const auto& [list, indices] : named.indices) {
        const auto length = uses.lists.find(list);
        const std::size_t count = length == uses.lists.end() ? 0 : length->second;
        for (const Use& index : indices) {
            const std::optional<int> entry = engine::ParseInt(index.name);
            if (!entry || *entry < 0 || static_cast<std::size_t>(*entry) >= count) {
                findings.Add(FaultKind::DanglingReference, index.where,
                             fmt::format("{} has no entry {}: it has {}, counted from 0", list, index.name, count));
            }
        }
    }
    const std::vector<Use>& files = named.files;
    std::set<std::string, std::less<>> names;
    for (const std::string& path : paths) {
        names.insert(path.substr(path.rfind('/') + 1));
    }
    for (const Use& file : files) {
        const bool isBare = file.name.find('/') == std::string::npos;
        if (isBare ? !names.contains(file.name) : !Content::Has(file.name)) {
            findings.Add(FaultKind::DanglingReference, file.where,
                         fmt::format("there is no content file {}{}.yaml", isBare ? "named " : "", file.name));
        }
    }
}

/// The nodes that fields of loading files refer to, and those among them that a field holds for code to bind their
/// clicks.
struct Referred {
    std::set<int> any;
    std::set<int> boundInCode;
};

/// A button does something when content binds its click or when a field holds it whose button code binds. One
/// that is switched off, or hidden itself with nothing referring to it, is never offered to the player. Each click
/// that the player makes is heard.
void CheckButtons(Findings& findings, std::string_view path, const engine::Node& node, const Referred& referred)
{
    for (const auto& component : node.ComponentList()) {
        const auto* button = dynamic_cast<const engine::Button*>(component.get());
        const bool isReferred = referred.any.contains(node.InstanceId());
        const bool offered =
            button && button->IsEnabled() && button->IsInteractable() && (node.IsActiveSelf() || isReferred);
        const std::string where = fmt::format("{}.yaml, node {}", path, node.Path());
        if (offered && !button->HasBoundActions() && !referred.boundInCode.contains(node.InstanceId())) {
            findings.Add(FaultKind::UnboundButton, where,
                         "a click does nothing: give it an onClick, or hold it in a field whose button code binds");
        }
        if (offered && button->IsSilent()) {
            findings.Add(FaultKind::MissingSound, where,
                         "a click makes no sound: give the Button a sound, such as \"event:/UI/Click\"");
        }
    }
    for (const auto& child : node.ChildList()) {
        CheckButtons(findings, path, *child, referred);
    }
}

/// Notes the node of everything that a field of a loading file refers to, for as long as it lives.
class ReferenceHearing {
public:
    ReferenceHearing(Referred& referred, const std::set<std::string, std::less<>>& clickedFields)
    {
        engine::SetReferenceHook([&referred, &clickedFields](const engine::Object& object, std::string_view field) {
            const auto* component = dynamic_cast<const engine::Component*>(&object);
            const int node = component ? component->GetNode().InstanceId() : object.InstanceId();
            referred.any.insert(node);
            if (clickedFields.contains(field)) {
                referred.boundInCode.insert(node);
            }
        });
    }
    ReferenceHearing(const ReferenceHearing&) = delete;
    ReferenceHearing& operator=(const ReferenceHearing&) = delete;
    ~ReferenceHearing() { engine::SetReferenceHook({}); }
};

/// Notes each class that content makes while it lives.
class MadeHearing {
public:
    explicit MadeHearing(std::vector<Making>& made)
    {
        engine::Types::SetMadeHook([&made](const engine::TypeInfo& type, const Value& written) {
            const std::string file = written.file ? *written.file : std::string();
            made.push_back({type.Name(), file.substr(0, file.rfind(".yaml")), written.line});
        });
    }
    MadeHearing(const MadeHearing&) = delete;
    MadeHearing& operator=(const MadeHearing&) = delete;
    ~MadeHearing() { engine::Types::SetMadeHook({}); }
};

template <class T>
bool Carries(const engine::Node& node)
{
    return std::ranges::any_of(node.ComponentList(), [](const auto& c) { return dynamic_cast<const T*>(c.get()); }) ||
           std::ranges::any_of(node.ChildList(), [](const auto& child) { return Carries<T>(*child); });
}

/// The hit boxes of a tree. One of a zone strikes the same foes again and again, and one of a shot or a spell
/// modifier goes back to its pool and out again with the hits it has counted.
void NoteHitBoxes(std::string_view path, const engine::Node& node, bool pooled, Uses& uses)
{
    for (const auto& component : node.ComponentList()) {
        const auto* box = dynamic_cast<const ProjectVQ::HitBox*>(component.get());
        if (!box) {
            continue;
        }
        uses.boxes.push_back({.row = box->sourceName,
                              .where = fmt::format("{}.yaml, node {}", path, node.Path()),
                              .isZone = dynamic_cast<const ProjectVQ::HitBox_DamageOverTime*>(box) != nullptr,
                              .isPooled = pooled});
    }
    for (const auto& child : node.ChildList()) {
        NoteHitBoxes(path, *child, pooled, uses);
    }
}

bool IsDocument(std::string_view path)
{
    return std::ranges::any_of(kDocumentFolders, [path](std::string_view folder) { return path.starts_with(folder); });
}

/// The content files that a file names: templates, assets and the like, by their paths.
void NoteReferences(std::string_view path, const Value& document, Uses& uses)
{
    std::set<std::string>& named = uses.refers[std::string(path)];
    Walk(document, "", [&named](const Value& value, std::string_view /*key*/) {
        const std::string file = value.text.substr(0, value.text.find('#'));
        if (value.kind == Value::Kind::Scalar && !IsParameter(value) && Content::Has(file)) {
            named.insert(file);
        }
    });
}

/// The game opens its scenes, settings and the members of its sets by themselves.
void NoteOpened(const std::vector<std::string>& paths, Uses& uses)
{
    for (const std::string& path : paths) {
        if (path.starts_with("scenes/") || path.starts_with("settings/")) {
            uses.opened.insert(path);
        }
        if (!path.starts_with("sets/") && !path.starts_with("settings/")) {
            continue;
        }
        try {
            NoteReferences(path, *Content::Document(path), uses);
            if (path.starts_with("sets/")) {
                for (const Value& entry : Content::Document(path)->AsList()) {
                    std::ranges::copy(Members(entry.AsText()), std::inserter(uses.opened, uses.opened.end()));
                }
            }
        } catch (const std::exception&) {
            // A broken document is its own fault, found where it is read.
        }
    }
}

/// The entries of a set name templates, or folders of them.
void CheckSets(Findings& findings)
{
    for (const std::string& path : Content::List("sets")) {
        try {
            for (const Value& entry : Content::Document(path)->AsList()) {
                const std::string& named = entry.AsText();
                const std::vector<std::string> members = Members(named);
                if (members.empty() || !Content::Has(members.front())) {
                    findings.Add(FaultKind::DanglingReference, Place(entry),
                                 fmt::format("there is no template {}", named));
                }
            }
        } catch (const std::exception& error) {
            AddLoadError(findings, path, error.what());
        }
    }
}

} // namespace

void CheckFiles(Findings& findings, Uses& uses)
{
    const std::vector<std::string> paths = Content::List("");
    const auto loadedByPath = LoadedByPath(findings, paths);
    // A file that another extends or includes is a piece: it is looked at in each whole that it goes into.
    std::map<std::string, std::optional<Value>, std::less<>> composed;
    std::set<std::string, std::less<>> pieces;
    for (const std::string& path : paths) {
        if (IsDocument(path)) {
            continue;
        }
        std::vector<std::string> inside;
        try {
            composed[path] = engine::Compose(path, inside);
        } catch (const std::exception&) {
            composed[path] = std::nullopt;
        }
        pieces.insert(inside.begin(), inside.end());
        uses.refers[path].insert(inside.begin(), inside.end());
        if (composed[path]) {
            NoteReferences(path, *composed[path], uses);
        }
    }
    NoteOpened(paths, uses);
    Referred referred;
    const ReferenceHearing hearing(referred, uses.clickedFields);
    const MadeHearing making(uses.made);
    std::vector<std::pair<std::string, engine::Ref<engine::Node>>> wholes;
    FileUses named;
    for (const auto& [path, document] : composed) {
        if (pieces.contains(path) && !loadedByPath.contains(path)) {
            continue;
        }
        try {
            NoteUses(document ? *document : engine::Compose(path), uses, named);
            if (Content::IsAsset(path)) {
                Content::Load<engine::Asset>(path);
            } else if (const engine::Ref<engine::Node> tree = Content::Template(path)) {
                if (path.starts_with("scenes/") && !tree->ComponentList().empty()) {
                    findings.Add(FaultKind::BrokenFile, path + ".yaml",
                                 "a scene has only children; put its components on one of them");
                }
                wholes.emplace_back(path, tree);
            }
        } catch (const std::exception& error) {
            AddLoadError(findings, path, error.what());
        }
    }
    for (const auto& [path, tree] : wholes) {
        CheckButtons(findings, path, *tree, referred);
        const bool pooled =
            Carries<ProjectVQ::Bullet::BulletBase>(*tree) || Carries<ProjectVQ::SpellMechanicModifier>(*tree);
        NoteHitBoxes(path, *tree, pooled, uses);
    }
    CheckSets(findings);
    CheckFileUses(findings, named, uses, paths);
}

} // namespace tests::check
