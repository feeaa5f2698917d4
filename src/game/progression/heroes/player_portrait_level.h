#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// The season's best player: avatar, name and the zone and stage reached. It fills itself again every few minutes.
class PlayerPortraitLevel : public engine::Component {
public:
    static void Describe(engine::Type<PlayerPortraitLevel>& type);

    /// Fills the panel now and restarts the count to the next fill.
    void Open();
    engine::Task<> GetData();

    /// "zone-stage" of a floor: floors below 5 by their stage, every later one as the fifth stage of zone 1.
    static std::string ZoneStageOf(int floor);

private:
    void OnUpdate() override;

    engine::Ref<engine::Image> portrait;
    engine::Ref<engine::Text> topPlayerName;
    engine::Ref<engine::Text> topLevel;
    float startSeconds = 0;
    float refreshSeconds = 300;
};
