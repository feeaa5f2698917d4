/*
 * Shows the season's number, end date, time left and fill bar. Enabling a counter reads the season
 * and adds it to the shared seasonCounters, and OnUpdate reads again at intervals. GetTimeData
 * obtains the season's key and the number of ended seasons, Show turns them into texts, and
 * ShowRunning or ShowEnded colours the time and fires the matching actions.
 */
#include "game/ui/season/season_counter.h"

#include "engine/base/date.h"
#include "engine/base/log.h"
#include "engine/locale/locale.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/seasons/leader_board_modifier.h"
#include "game/core/startup/game_mananger.h"

#include <chrono>

using namespace engine;
using namespace std::chrono;

namespace {

constexpr days kSeasonLength{14};

// Seconds are dropped, so 26 hours, 5 minutes and 40 seconds give "1d 2h 5m", and the last minute
// reads "0d 0h 0m".
std::string TimeLeftText(milliseconds left)
{
    const auto wholeDays = floor<days>(left);
    const hh_mm_ss rest(left - wholeDays);
    return fmt::format("{}d {}h {}m", wholeDays.count(), rest.hours().count(), rest.minutes().count());
}

} // namespace

ENGINE_REGISTER(SeasonCounter);

void SeasonCounter::Describe(Type<SeasonCounter>& type)
{
    type.Field("seasonNumber", &SeasonCounter::seasonNumber);
    type.Field("timeRemain", &SeasonCounter::timeRemain);
    type.Field("remainFill", &SeasonCounter::remainFill);
    type.Field("endTime", &SeasonCounter::endTime);
    type.Field("refreshSeconds", &SeasonCounter::refreshSeconds);
    type.Field("seasonEvents", &SeasonCounter::seasonEvents);
    type.Field("seasonEndEvents", &SeasonCounter::seasonEndEvents);
    type.Field("seasonActiveTextColor", &SeasonCounter::seasonActiveTextColor);
    type.Field("seasonEndTextColor", &SeasonCounter::seasonEndTextColor);
}

// Both walk a copy, as a counter's actions may show or hide counters.

void SeasonCounter::ForceTriggerSeasonEnd()
{
    for (const Ref<SeasonCounter>& counter : std::vector(*seasonCounters)) {
        counter->ShowEnded();
    }
}

void SeasonCounter::ForceTriggerSeasonStart()
{
    for (const Ref<SeasonCounter>& counter : std::vector(*seasonCounters)) {
        // The placeholder replaces the ended text at once, as the reading may take a while. This
        // fires seasonEvents before the new data is there.
        counter->ShowRunning(Locale::Translate("Loading..."));
        counter->GetTimeData();
    }
}

void SeasonCounter::OnEnable()
{
    GetTimeData();
    startSeconds = 0;
    seasonCounters->emplace_back(this);
}

void SeasonCounter::OnDisable()
{
    std::erase(*seasonCounters, Ref(this));
}

void SeasonCounter::OnUpdate()
{
    // Once the season is marked as over, timed readings stop, so they cannot replace the ended
    // state.
    if (ProjectVQ::GameMananger::Instance().isSeasonEnd) {
        return;
    }
    startSeconds += Time::Delta();
    if (startSeconds > static_cast<float>(refreshSeconds)) {
        startSeconds = 0;
        GetTimeData();
    }
}

Task<> SeasonCounter::GetTimeData()
{
    std::int64_t seasonKey = Record().LAST_SEASON_TIME();
    int endedSeasons = 0;
    try {
        if (!DBModifier::SeasonTimeGetter::IsSeasonKey(seasonKey)) {
            seasonKey = co_await DBModifier::SeasonTimeGetter::SimpleGet();
        }
        endedSeasons = co_await DBModifier::LeaderBoardModifier::GetAllRecordSeason();
    } catch (const std::exception& failure) {
        // The counter keeps what it showed before, and the next timed refresh tries again.
        Log::Warning("[SeasonCounter] The season could not be read: {}", failure.what());
        co_return;
    }
    // The counter may have been destroyed during the waits above, so its texts are touched only if
    // it still lives.
    if (IsAlive()) {
        Show(endedSeasons + 1, seasonKey);
    }
}

void SeasonCounter::Show(int number, std::int64_t seasonKey)
{
    // The key doubles as the season's end, in milliseconds of UTC time.
    const milliseconds left(seasonKey - WallClock::Now());
    seasonNumber->SetText(fmt::format("S{}", number));
    endTime->SetText(Date::Utc(seasonKey).Format("MM/dd/yyyy"));
    // The double keeps the fraction that whole-number division would drop: 7 days left of 14 fill
    // half the bar.
    remainFill->SetFillAmount(static_cast<float>(duration<double>(left) / kSeasonLength));
    if (left.count() > 0) {
        ShowRunning(TimeLeftText(left));
    } else {
        ShowEnded();
    }
}

void SeasonCounter::ShowRunning(std::string_view words)
{
    timeRemain->SetText(words);
    timeRemain->SetColor(seasonActiveTextColor);
    seasonEvents.Invoke();
}

void SeasonCounter::ShowEnded()
{
    timeRemain->SetTerm("SeasonResultView_SeasonOver");
    timeRemain->SetColor(seasonEndTextColor);
    seasonEndEvents.Invoke();
}
