/*
 * Registers the container with its list of weather effects and lets HideAll switch every listed
 * one off.
 */
#include "game/dungeon/weather_pfx_container.h"

ENGINE_REGISTER(WeatherPFXContainer);

void WeatherPFXContainer::Describe(engine::Type<WeatherPFXContainer>& type)
{
    type.Field("weatherPFXs", &WeatherPFXContainer::weatherPFXs);
}

void WeatherPFXContainer::HideAll()
{
    for (const engine::Ref<engine::Node>& effect : weatherPFXs) {
        effect->SetActive(false);
    }
}
