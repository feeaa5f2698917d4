#pragma once

#include "engine/scene/component.h"

#include <map>

namespace ProjectZK::GameResource {

/// Loads the templates of one label and keeps them by name. It reports a failure once; after that, and after `Unload`,
/// it holds nothing and reports nothing.
class ResourceLoader : public std::enable_shared_from_this<ResourceLoader> {
public:
    explicit ResourceLoader(std::string key);

    void Init();
    bool IsReady() const { return m_ready; }

    /// Throws when the set is not ready or has no such template.
    engine::Ref<engine::Node> Load(std::string_view fileName) const;
    void Unload();

    engine::Event<> OnAllLoaded;
    engine::Event<const std::string&> OnAssetLoaded;
    engine::Event<> OnFailed;

private:
    engine::Routine LoadLocations();
    engine::Routine LoadAsset(std::string location);
    engine::Routine Fail(std::string reason);
    void FinishIfComplete();

    const std::string m_key;
    std::vector<std::string> m_list;
    std::map<std::string, engine::Ref<engine::Node>, std::less<>> m_nameToObj;
    bool m_ready = false;
    bool m_abandoned = false;
};

} // namespace ProjectZK::GameResource
