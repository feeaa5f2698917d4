/*
 * Keeps the index of all content files and caches what is made from them. Mount and AddFile fill
 * the index; Document parses a file on first use; Template and LoadAsset compose it, build the
 * object, list it in the cache and only then fill it, so that files can refer to each other in
 * circles. BuildTree and ReadWith take the same road without caching their result. All of it
 * shares one Library, whose load order lets a failed load be undone.
 */
#include "engine/assets/content.h"

#include "engine/assets/compose.h"
#include "engine/assets/tree_builder.h"
#include "engine/assets/yaml.h"
#include "engine/base/slot.h"
#include "engine/scene/layers.h"

#include <fstream>
#include <map>
#include <variant>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The transparent comparison lets a string_view be looked up without making a string first.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Library {
    ByName<std::variant<fs::path, std::string>> files; ///< On disk or in memory; the names have their extensions.
    // As written, before Compose. The keys have ".yaml", while templates and assets are listed
    // without it.
    ByName<Value> documents;
    ByName<std::shared_ptr<Node>> templates;
    ByName<std::shared_ptr<Asset>> assets;
    // Paths of templates and assets in the order their loading began, nested loads after the one
    // that caused them.
    std::vector<std::string> loadOrder;
};

Slot<Library> library;

const std::variant<fs::path, std::string>* FindFile(std::string_view path, std::string_view extension)
{
    // Looks only in the index and never on disk, so a path with ".." is merely a name that is not
    // listed.
    const auto file = library->files.find(std::string(path).append(extension));
    return file == library->files.end() ? nullptr : &file->second;
}

/// Lists `object` under its path before it is filled, so that files may refer to each other. When filling fails, it is
/// forgotten again together with all that was loaded meanwhile, which may refer to it.
template <class T, class Fill>
void CacheAndFill(ByName<std::shared_ptr<T>>& cache, std::string_view path, std::shared_ptr<T> object, Fill fill)
{
    std::vector<std::string>& order = library->loadOrder;
    // Everything beyond this mark was loaded by this call. If 4 were listed before and filling
    // brought in two more, the three from this call are dropped.
    const std::size_t before = order.size();
    order.emplace_back(path);
    cache.emplace(path, std::move(object));
    try {
        fill();
    } catch (...) {
        for (; order.size() > before; order.pop_back()) {
            // The order does not say which cache a path is in, so it is erased from both.
            library->templates.erase(order.back());
            library->assets.erase(order.back());
        }
        throw;
    }
}

std::string FileStem(std::string_view path)
{
    // Without a slash, npos + 1 wraps round to 0 and the whole path is the stem.
    return std::string(path.substr(path.rfind('/') + 1));
}

void NameLayers()
{
    if (const Value* layers = Content::Document("settings/layers")) {
        for (const Value::Entry& layer : layers->AsMap()) {
            NameLayer(layer.key, ReadLayer(layer.value));
        }
    }
}

} // namespace

fs::path Content::ShippedFolder()
{
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // Tries the program's own folder and then each parent, stopping before the root. For
    // /games/demo/bin/app these are /games/demo/bin, /games/demo and /games.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        // Asks for the settings folder too, so that some other folder called "content" is passed
        // over.
        if (fs::is_directory(folder / "content" / "settings")) {
            return folder / "content";
        }
    }
    throw Error("there is no content folder beside or above {}", program.string());
}

void Content::Mount(const fs::path& folder)
{
    if (!fs::is_directory(folder)) {
        throw Error("the content folder {} does not exist", folder.string());
    }
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) {
            // The name is relative and uses "/", such as "enemies/imp.yaml", which is the form
            // FindFile builds.
            const std::string name = file.path().lexically_relative(folder).generic_string();
            library->files.insert_or_assign(name, file.path());
            // The parsed form of a replaced file is dropped so that Document reads the new one.
            // Templates and assets already made stay cached.
            library->documents.erase(name);
        }
    }
    NameLayers();
}

void Content::AddFile(std::string name, std::string bytes)
{
    // Must come before the next line, which moves the name away.
    library->documents.erase(name);
    library->files.insert_or_assign(std::move(name), std::move(bytes));
}

bool Content::Has(std::string_view path, std::string_view extension)
{
    return FindFile(path, extension) != nullptr;
}

std::optional<std::string> Content::ReadFile(std::string_view path, std::string_view extension)
{
    const auto* file = FindFile(path, extension);
    if (!file) {
        return std::nullopt;
    }
    if (const auto* bytes = std::get_if<std::string>(file)) {
        return *bytes;
    }
    std::ifstream stream(std::get<fs::path>(*file), std::ios::binary);
    // A file that is listed but cannot be opened is an error, unlike a name that is not listed.
    if (!stream) {
        throw ContentError("{}{}: cannot be read", path, extension);
    }
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

std::optional<fs::path> Content::Locate(std::string_view path, std::string_view extension)
{
    // get_if answers null for a null pointer as well, so a missing file and one in memory both
    // give none.
    const auto* onDisk = std::get_if<fs::path>(FindFile(path, extension));
    return onDisk ? std::optional(*onDisk) : std::nullopt;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension)
{
    // The slash keeps "enemies" from matching "enemies_old/imp".
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    std::vector<std::string> paths;
    // The map is sorted, so names with one prefix lie side by side and the walk can stop at the
    // first that differs.
    for (auto file = library->files.lower_bound(prefix);
         file != library->files.end() && file->first.starts_with(prefix); ++file) {
        if (file->first.ends_with(extension)) {
            paths.push_back(file->first.substr(0, file->first.size() - extension.size()));
        }
    }
    return paths;
}

const Value* Content::Document(std::string_view path)
{
    const std::string name = fmt::format("{}.yaml", path);
    auto document = library->documents.find(name);
    if (document == library->documents.end()) {
        const std::optional<std::string> text = ReadFile(name, "");
        if (!text) {
            return nullptr;
        }
        // Parsing comes first, so a file that throws leaves no entry. Map entries do not move, so
        // the pointer holds until Mount or AddFile replaces this file.
        document = library->documents.emplace(name, ParseYaml(*text, name)).first;
    }
    return &document->second;
}

Ref<Node> Content::Template(std::string_view path)
{
    if (const auto cached = library->templates.find(path); cached != library->templates.end()) {
        return *cached->second;
    }
    if (!Has(path)) {
        return {};
    }
    TreeBuilder builder;
    const std::shared_ptr<Node> tree = builder.Make(Compose(path), FileStem(path));
    // The tree is listed with its nodes and components in place but their fields unread. If A
    // refers to B and B back to A, B finds A's tree here instead of loading it again.
    CacheAndFill(library->templates, path, tree, [&builder] { builder.Fill(); });
    return *tree;
}

std::shared_ptr<Asset> Content::LoadAsset(std::string_view path)
{
    if (const auto cached = library->assets.find(path); cached != library->assets.end()) {
        return cached->second;
    }
    if (!Has(path)) {
        return nullptr;
    }
    Types::Blank blank = Types::Make(Compose(path));
    // Ownership goes to the shared pointer, but the blank still points at the object and can fill
    // it below.
    std::shared_ptr<Asset> asset = TakeAsset(blank);
    asset->m_assetPath = path;
    TreeBuilder outsideTree;
    CacheAndFill(library->assets, path, asset, [&] { blank.Fill(outsideTree); });
    return asset;
}

bool Content::IsAsset(std::string_view path)
{
    const Value document = Compose(path);
    // An asset file has a single top entry, whose key is the type. The kind of that type is found
    // by creating an object and casting it.
    const TypeInfo* type = document.entries.size() == 1 ? Types::Find(document.entries.front().key) : nullptr;
    return type && dynamic_cast<Asset*>(type->Create().get());
}

std::shared_ptr<Node> Content::BuildTree(std::string_view path)
{
    TreeBuilder builder;
    std::shared_ptr<Node> tree = builder.Make(Compose(path), FileStem(path));
    builder.Fill();
    return tree;
}

void Content::ReadWith(std::string_view path, const std::function<void(const Value&, Resolver&)>& read)
{
    // This builder has no node to search from, so the settings can refer to templates but not to
    // nodes by path.
    TreeBuilder outsideTree;
    read(Compose(path), outsideTree);
}

} // namespace engine
