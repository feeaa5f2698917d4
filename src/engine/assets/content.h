#pragma once

#include "engine/reflect/asset.h"
#include "engine/scene/node.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The game's authored files. A path is relative to the content folder, with "/" and without the extension. Only files
/// found when a folder was mounted can be reached, whatever a path says. docs/content.md describes the format.
///
/// A missing file answers none; a wrong one throws a `ContentError` and leaves nothing half loaded.
class Content {
public:
    /// The content folder beside the program or in one of its parents. Throws when there is none.
    static std::filesystem::path ShippedFolder();

    /// Adds a folder's files, over those of the same name, and names the layers from settings/layers.yaml.
    static void Mount(const std::filesystem::path& folder);

    /// Adds a file from memory, such as "enemies/imp.yaml".
    static void AddFile(std::string name, std::string bytes);

    /// `extension` has its dot.
    static bool Has(std::string_view path, std::string_view extension = ".yaml");
    static std::optional<std::string> ReadFile(std::string_view path, std::string_view extension);
    /// Where a mounted file is on disk, for libraries that want to open it themselves.
    static std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension);
    /// The paths of one extension at any depth below a folder ("" for all), sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = ".yaml");

    /// A YAML file as it is written, for content that is neither template nor asset.
    static const Value* Document(std::string_view path);

    /// The template at a path, loaded on first use and named after its file unless it has a `name`.
    static Ref<Node> Template(std::string_view path);

    /// The component of a template's top node; none also when it has no such component.
    template <class T>
    static Ref<T> Template(std::string_view path)
    {
        const Ref<Node> node = Template(path);
        return node ? node->Find<T>() : Ref<T>();
    }

    /// The asset at a path; none also when it is not a `T`.
    template <std::derived_from<Asset> T>
    static std::shared_ptr<T> Load(std::string_view path)
    {
        return std::dynamic_pointer_cast<T>(LoadAsset(path));
    }

    /// Fills a struct that has a `Describe` from a file of its fields. A missing file is an error.
    template <class T>
    static T ReadSettings(std::string_view path)
    {
        T settings{};
        ReadWith(path, [&](const Value& value, Resolver& resolver) { Codec<T>::Read(settings, value, resolver); });
        return settings;
    }

    /// Whether a file describes an asset rather than a template.
    static bool IsAsset(std::string_view path);

    /// A new tree from a file, outside any scene and not cached. A missing file is an error.
    static std::shared_ptr<Node> BuildTree(std::string_view path);

private:
    static std::shared_ptr<Asset> LoadAsset(std::string_view path);
    static void ReadWith(std::string_view path, const std::function<void(const Value&, Resolver&)>& read);
};

} // namespace engine
