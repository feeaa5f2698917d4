/*
 * Handles two things the hero sets off by walking into them. The shrine plays its effect, pauses
 * the hero and opens the rune screen after a short delay. The bubble shakes once and then
 * flattens.
 */
#include "game/dungeon/interactables/rune_shrine.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/combat/characters/hero.h"
#include "game/core/framework.h"
#include "game/progression/runes/inventory_ui.h"

using namespace engine;

namespace ProjectVQ {

namespace {

constexpr float kScreenDelay = 0.2F; ///< Seconds between the shrine's glow and the rune screen.

constexpr float kPopShakeSeconds = 0.5F;
constexpr float kPopShakeStrength = 0.1F;
const Vec3 kPopped{0, 0.05F, 0};
constexpr float kFlattenSecondsPerMetre = 2;

} // namespace

ENGINE_REGISTER(RuneShrine);
ENGINE_REGISTER(SafeBubbles);

void RuneShrine::Describe(Type<RuneShrine>& type)
{
    type.Extends<SceneItemBase>();
    type.Field("pfx", &RuneShrine::pfx);
}

void RuneShrine::OnTriggered()
{
    pfx->Play();
    Hero::Instance->Pause();
    CallAfter(kScreenDelay, [this] { ShowUI(); });
}

void RuneShrine::ShowUI()
{
    const Ref<UI::InventoryUI> runeScreen = GetView<UI::InventoryUI>();
    // The list is refreshed on this shrine's first opening; later ones just show the screen.
    if (!m_spawned) {
        m_spawned = true;
        runeScreen->RefreshOwingRune();
    }
    runeScreen->runeButton->SetActive(false);
    runeScreen->GetNode().SetActive(true);
}

void SafeBubbles::Describe(Type<SafeBubbles>& type)
{
    type.Field("playerEntered", &SafeBubbles::playerEntered);
}

void SafeBubbles::OnTriggerEnter(Collider& other)
{
    // The flag lets the bubble pop once, however often the hero comes back.
    if (playerEntered || !other.GetNode().HasTag("Player")) {
        return;
    }
    playerEntered = true;
    Node& bubble = GetNode();
    Tween::ShakeScale(bubble, kPopShakeStrength, kPopShakeSeconds).OnComplete([&bubble] {
        // The time grows with the bubble's width, so large ones do not collapse faster: a scale of
        // 3 takes 3 * 2 = 6 seconds.
        Tween::Scale(bubble, kPopped, bubble.LocalScale().x * kFlattenSecondsPerMetre);
    });
}

} // namespace ProjectVQ
