#pragma once

#include "engine/scene/component.h"

/// Holds the weather effects that levels switch on.
class WeatherPFXContainer : public engine::Component {
public:
    static inline engine::Ref<WeatherPFXContainer> instance;

    static void Describe(engine::Type<WeatherPFXContainer>& type);

    void HideAll();

    std::vector<engine::Ref<engine::Node>> weatherPFXs; ///< The first is the sand wind.

private:
    void OnWake() override { instance = this; }
};
