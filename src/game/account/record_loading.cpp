/*
 * Switches the record to an account, loads it and, where no hero is found, creates a save and
 * loads again.
 */
#include "game/account/record_loading.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/cloudsave/cloud_save.h"
#include "game/cloudsave/db_modifier.h"
#include "game/core/ui/general_loading_screen.h"

namespace ProjectVQ {

namespace {

engine::Task<bool> LoadSignedInRecord(std::shared_ptr<Data::DBData> record)
{
    // Only unreadable data becomes false; any other exception passes through to the caller.
    try {
        co_await record->ReloadAll();
        co_return true;
    } catch (const engine::JsonError& damaged) {
        engine::Log::Error("The saved game cannot be read, and was left as it is: {}", damaged.what());
    }
    UI::GeneralLoadingScreen::Instance->ShowDamagedRecord();
    co_return false;
}

} // namespace

engine::Task<bool> OpenSignedInRecord(std::string uid, std::shared_ptr<Data::DBData> record)
{
    co_await DBModifier::ChangeUID(std::move(uid), false);
    if (!co_await LoadSignedInRecord(record)) {
        co_return false;
    }
    if (!record->GetCurrentHeroLevelDataCopy()) {
        engine::Log::Info("can't find data in db, create new save");
        co_await record->CreateNewSave();
        // Brings the new save into memory, since the first load found no hero.
        co_await record->ReloadAll();
    }
    co_return true;
}

} // namespace ProjectVQ
