/*
 * Brings the saved runes in line with AllRunes: the local cache first, then one write for each
 * working rune and one removal for each stored rune whose UID is gone. Overlapping saves share
 * m_tasks, so a save also waits for writes that an earlier one began.
 */
#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "game/cloudsave/branches/rune_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/progression/runes/rune_equiper.h"

namespace ProjectVQ {

using namespace engine;
using UI::GeneralLoadingScreen;

namespace {

constexpr float kPollSeconds = 0.1F;

} // namespace

Task<> RuneEquiper::Info::SaveAllPageAndEquiped(std::function<void()> onSaved)
{
    // The next hero reset starts from the cache. Were that older, its first save would delete the newer runes.
    Record().SetLocalRunes(AllRunes);
    try {
        const UI::BusyPanel busy(GeneralLoadingScreen::Instance->simpleSaveRoot);
        StartWrites(co_await DBModifier::RuneModifier::LoadAll());
        co_await AwaitWrites();
    } catch (const std::exception& failure) {
        Log::Error("[RuneEquiper] the runes were not saved: {}", failure.what());
        GeneralLoadingScreen::Instance->Hide();
        co_return;
    }
    if (onSaved) {
        onSaved();
    }
}

void RuneEquiper::Info::StartWrites(const Runes& stored)
{
    std::erase_if(m_tasks, [](const Task<>& write) { return write.IsDone(); });
    for (const Rune& rune : AllRunes) {
        m_tasks.push_back(DBModifier::RuneModifier::Set(rune));
    }
    // With A and B stored and B and C in AllRunes, B and C are set above and A is removed here.
    for (const Rune& rune : stored) {
        if (std::ranges::count(AllRunes, rune->UID, &Data::RuneData::UID) == 0) {
            m_tasks.push_back(DBModifier::RuneModifier::Remove(rune));
        }
    }
}

Task<> RuneEquiper::Info::AwaitWrites()
{
    // A copy, since another save may change m_tasks while this one is suspended.
    const std::vector<Task<>> writes = m_tasks;
    int done = 0;
    for (const Task<>& write : writes) {
        while (!write.IsDone()) {
            co_await RealSeconds(kPollSeconds);
        }
        // A failed write is not counted: with one failure among five, the text ends at 4/5.
        if (!write.Failure()) {
            GeneralLoadingScreen::Instance->SetLog(fmt::format("Save rune state:{}/{}", ++done, writes.size()));
        }
    }
    co_await WhenAll(writes);
}

} // namespace ProjectVQ
