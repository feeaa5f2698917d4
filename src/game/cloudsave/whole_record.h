#pragma once

#include "game/cloudsave/db_data.h"

/// The values at the top of a player's record.
struct PlayerSaveData {
    void MapJson(engine::JsonFields& fields);

    int ChestCycleTimes = 0;
    std::string EquipedEquipment;
    int Av = 0; ///< Never written: the avatar is at pub/Av.
    int Gold = 0;
    int Key = 0;
    int Hammer = 0;
    int Gem = 0;
    std::string LockedSlot;
    std::string Name;
    std::int64_t PlayerID = 0;
    int TutorialStats = 0;
    int ZoneTimes = 0;
    int HighestDungeonTimes = 0;
    std::int64_t LAST_SEASON_TIME = 0;
};

namespace DBModifier {

/// A record with every branch parsed. Those that it lacks are empty.
struct WholeRecord {
    using DBData = ProjectVQ::Data::DBData;

    std::optional<PlayerSaveData> userData;
    std::optional<AdTimerSaveData> adTimerData;
    std::optional<std::vector<int>> m_equipedEquipments;
    std::optional<std::vector<int>> m_lockSlotIndexs;
    std::optional<std::vector<ProjectVQ::Data::OwingEquipmentData>> m_owingEquipments;
    std::optional<DBData::Runes> m_owingRunes;
    std::optional<std::vector<DBData::HeroLevelData>> m_heroLevelDatas;
    std::optional<DBData::HeroSkills> m_heroSkillDatas;
    std::optional<DBData::TimedChests> timedChestSaveDatas;
    std::optional<std::vector<ProjectVQ::Data::BattlePassData>> battlePassDatas;
    std::optional<std::vector<std::string>> shop;
    std::optional<std::vector<std::string>> seasonResetShop;
    std::optional<std::vector<int>> levelSelect;
    std::optional<int> Avtar;
};

/// Reads the record once and hands each branch to its modifier. Answers nothing for a blank account key.
engine::Task<std::optional<WholeRecord>> ReloadAllTogether();

} // namespace DBModifier
