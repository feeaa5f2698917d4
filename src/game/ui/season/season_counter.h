#pragma once

#include "engine/base/color.h"
#include "engine/base/slot.h"
#include "engine/reflect/action_list.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// Shows the number of the player's season and how much of it is left.
class SeasonCounter : public engine::Component {
public:
    static void Describe(engine::Type<SeasonCounter>& type);

    // Both reach every counter that shows.
    static void ForceTriggerSeasonEnd();
    static void ForceTriggerSeasonStart();

    /// Reads the season anew.
    engine::Task<> GetTimeData();

private:
    /// Those that show, in the order in which they were shown.
    static inline engine::Slot<std::vector<engine::Ref<SeasonCounter>>> seasonCounters;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Show(int number, std::int64_t seasonKey);
    void ShowRunning(std::string_view words);
    void ShowEnded();

    engine::Ref<engine::Text> seasonNumber;
    engine::Ref<engine::Text> timeRemain;
    engine::Ref<engine::Image> remainFill;
    engine::Ref<engine::Text> endTime;
    int refreshSeconds = 60;
    engine::ActionList seasonEvents;    ///< Each time it shows a running season.
    engine::ActionList seasonEndEvents; ///< Each time it shows an ended one.
    engine::Color seasonActiveTextColor;
    engine::Color seasonEndTextColor;

    float startSeconds = 0; ///< Game time since the last refresh.
};
