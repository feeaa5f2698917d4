/*
 * Arms pooled copies of spell modifier templates and keeps them by template, so that `ReturnAll`
 * can hand each back under the template it was made from.
 */
#include "game/combat/hits/spawned_modifiers.h"

#include "engine/assets/content.h"
#include "game/combat/hits/spell_modifiers.h"
#include "game/core/resources/pooling_manager.h"

using namespace engine;

namespace ProjectVQ {

void SpawnedModifiers::Spawn(std::string_view path, Node& spawner, Ref<Character> target, Ref<Character> owner)
{
    const Ref<SpellMechanicModifier> original = Content::Template<SpellMechanicModifier>(path);
    if (!original) {
        return;
    }
    Node& copy = PoolingManager::instance->GetPoolInstance(original->GetNode());
    copy.SetParent(spawner);
    copy.SetLocalPosition({});

    auto& modifier = copy.Get<SpellMechanicModifier>();
    // A reused copy may still have a part hidden by its last check.
    modifier.ShowHiddenPart();
    modifier.startTransform_nullable = spawner;
    modifier.endTransform_nullable = spawner;
    // The target goes first, as `SetOwner` may replace it with the owner's own. `DoCheck` comes
    // last, since it needs the owner and the beam ends.
    modifier.SetTarget(target);
    modifier.SetOwner(owner);
    modifier.DoCheck();
    m_byTemplate[original->GetNode()].emplace_back(modifier);
}

void SpawnedModifiers::ReturnAll()
{
    // The map is emptied first, so a second call finds nothing to return.
    for (const auto& [original, modifiers] : std::exchange(m_byTemplate, {})) {
        for (const Ref<SpellMechanicModifier>& modifier : modifiers) {
            if (!modifier) {
                Log::Info("Something Delete");
            } else if (modifier->IsWhole() && PoolingManager::instance) {
                PoolingManager::instance->BackToPool(modifier->GetNode(), original);
            } else {
                // A copy that has lost a projectile would come out of the pool incomplete.
                modifier->GetNode().SetActive(false);
                modifier->GetNode().Destroy();
            }
        }
    }
}

} // namespace ProjectVQ
