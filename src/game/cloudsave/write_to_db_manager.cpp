/*
 * Keeps the newest hero values in one slot and saves them from the frame update. WriteLevelInfo
 * fills the slot and raises levelInfoCatch; OnUpdate lowers the flag and starts the write.
 */
#include "game/cloudsave/write_to_db_manager.h"

#include "game/cloudsave/branches/hero_modifiers.h"

using namespace engine;
using namespace DBModifier;

namespace {

std::string HeroKeyOf(const WriteToDBLevelInfo& info)
{
    return ProjectVQ::Data::HeroKey{info.dataSourceID, info.mode}.Text();
}

} // namespace

ENGINE_REGISTER(WriteToDBManager);

void WriteToDBManager::WriteLevelInfo(int dataSourceID, std::string mode, int exp, int level)
{
    writeToDBLevelInfo = {dataSourceID, exp, level, std::move(mode)};
    levelInfoCatch = true;
    timer = kLongestWait;
}

Task<> WriteToDBManager::WriteLevelInfoToServer()
{
    const WriteToDBLevelInfo atStart = writeToDBLevelInfo;
    const std::string heroKey = HeroKeyOf(atStart);
    const std::string account = AccountUID();

    levelInfoWriteDone = false;
    co_await HeroLevelDataModifier::SetExp(heroKey, atStart.exp);
    // The account can change during the await above; the level write and the reloads are then
    // skipped.
    if (AccountUID() == account) {
        // The slot can be refilled meanwhile. If the same hero rose from level 4 to 5, 5 is
        // written; if another hero is in the slot, the copied level is used.
        const bool isSameHero = HeroKeyOf(writeToDBLevelInfo) == heroKey;
        co_await HeroLevelDataModifier::SetLevel(heroKey, isSameHero ? writeToDBLevelInfo.level : atStart.level);
        co_await Record().ReloadHeroLevelData();
        co_await Record().ReloadLeaderBoardData();
    }
    levelInfoWriteDone = true;
}

void WriteToDBManager::OnWake()
{
    instance = *this;
}

void WriteToDBManager::OnUpdate()
{
    if (!levelInfoCatch) {
        return;
    }
    timer -= Time::Delta();
    if (levelInfoWriteDone || timer < 0) {
        levelInfoCatch = false;
        WriteLevelInfoToServer();
    }
}
