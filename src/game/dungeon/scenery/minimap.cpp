/*
 * Keeps a list of hidden minimap icons and reveals those that come within a radius of the manager.
 * Icons add themselves when they start and leave the list when revealed or destroyed. The manager
 * goes through the list on a timer and after each stretch of movement.
 */
#include "game/dungeon/scenery/minimap.h"

#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/characters/hero.h"
#include "game/core/const.h"
#include "game/core/stats/combat_unit.h"

using namespace engine;

namespace ProjectVQ {

namespace {

constexpr float kUpdateSeconds = 1;
constexpr float kUpdateStride = 2; ///< Metres moved that call for an update at once.

constexpr float kRevealBase = 10;
constexpr float kRevealFindPerStep = 25;
constexpr float kSightBase = 15;
constexpr float kSightFindPerStep = 100;

float HeroMapFind()
{
    // Callers must have checked Hero::Instance first.
    return static_cast<float>(Hero::Instance->GetCombatUnit()->GetValue(Const::MapFind));
}

} // namespace

ENGINE_REGISTER(MiniMapManager);
ENGINE_REGISTER(MinimapIcon);

void MiniMapManager::Describe(Type<MiniMapManager>& /*type*/) {}

float MiniMapManager::RevealRadius(float mapFind)
{
    // A find value of 50 gives (2 + 1) * 10 = 30 metres here but (0.5 + 1) * 15 = 22.5 in
    // SightRadius. At 0 the sight radius is the larger, 15 against 10; the two meet at 20, with 18
    // metres each.
    return (mapFind / kRevealFindPerStep + 1) * kRevealBase;
}

float MiniMapManager::SightRadius(float mapFind)
{
    return (mapFind / kSightFindPerStep + 1) * kSightBase;
}

void MiniMapManager::OnUpdate()
{
    const Vec3 here = GetNode().Position();
    if (Time::Now() - lastUpdateTime > kUpdateSeconds) {
        lastUpdateTime = Time::Now();
        UpdateMiniMap();
    }
    if (Distance(here, lastUpdatePosition) > kUpdateStride) {
        lastUpdatePosition = here;
        UpdateMiniMap();
    }
}

void MiniMapManager::UpdateMiniMap()
{
    if (!Hero::Instance) {
        return;
    }
    const float radius = RevealRadius(HeroMapFind());
    // The stored scale starts at 0, so the first update sizes the ring too.
    if (!Approximately(radius, tempMinimapRingScale)) {
        tempMinimapRingScale = radius;
        Hero::Instance->miniMapRing->SetLocalScale(Vec3(radius));
    }
    const Vec3 here = GetNode().Position();
    // The predicate also does the revealing: an icon in range is shown and dropped in one pass,
    // and so is never measured again. References that have gone empty are dropped as well.
    std::erase_if(minimapIcons, [&](const Ref<MinimapIcon>& icon) {
        if (!icon) {
            return true;
        }
        if (Distance(icon->GetNode().Position(), here) >= radius) {
            return false;
        }
        icon->Reveal();
        return true;
    });
}

void MinimapIcon::Describe(Type<MinimapIcon>& type)
{
    type.Field("spriteRenderer", &MinimapIcon::spriteRenderer);
}

void MinimapIcon::Reveal() const
{
    spriteRenderer->SetEnabled(true);
}

void MinimapIcon::OnStart()
{
    if (!spriteRenderer) {
        spriteRenderer = GetNode().Find<SpriteRenderer>();
    }
    if (MiniMapManager::instance) {
        MiniMapManager::instance->minimapIcons.emplace_back(this);
    }
    // This shows an icon without taking it off the list; a later Reveal merely enables it again.
    const bool near = Hero::Instance && Distance(GetNode().Position(), Hero::Instance->Position()) <
                                            MiniMapManager::SightRadius(HeroMapFind());
    spriteRenderer->SetEnabled(near);
}

void MinimapIcon::OnDestroy()
{
    if (MiniMapManager::instance) {
        std::erase(MiniMapManager::instance->minimapIcons, Ref<MinimapIcon>(this));
    }
}

} // namespace ProjectVQ
