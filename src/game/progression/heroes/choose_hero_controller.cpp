/*
 * Swaps the hero in play for the next template of a list when H is pressed.
 */
#include "game/progression/heroes/choose_hero_controller.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "game/combat/characters/hero.h"
#include "game/core/framework.h"

ENGINE_REGISTER(ChooseHeroController);

using namespace engine;
using ProjectVQ::Hero;

void ChooseHeroController::Describe(Type<ChooseHeroController>& type)
{
    type.Field("heroes", &ChooseHeroController::heroes);
}

void ChooseHeroController::OnUpdate()
{
    if (Input::WasPressed(Key::H)) {
        SwitchToNext();
    }
}

void ChooseHeroController::SwitchToNext()
{
    if (heroes.empty() || !Hero::Instance) {
        return;
    }
    // Wrapping before use keeps the index in range. With three heroes and a start of 1, the
    // presses take 1, 2, 0, 1.
    m_next %= Count(heroes);
    const Ref<Hero> next = heroes[m_next++];
    Hero& old = *Hero::Instance;
    // Read before the old node is destroyed, as the new hero is spawned there.
    const Vec3 position = old.GetNode().Position();
    old.GetNode().Destroy();
    Spawn(next, {.position = position})->ChangeInstanceToThis();
    Log::Info("[TODO] change hero save");
}
