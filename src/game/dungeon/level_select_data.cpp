/*
 * Turns the kind of a level into the object that judges its victory and into the translation keys
 * of the texts that explain it. Both follow from `m_type` alone, so a new kind needs a case in the
 * switch and, if it has texts, a place inside the range that `TermOf` tests. The remaining code
 * names the fields for reflection.
 */
#include "game/dungeon/level_select_data.h"

#include "game/dungeon/conditions/winning_conditions.h"

using namespace engine;
using namespace ProjectVQ::DungeonWinningCondition;

namespace ProjectVQ::Game {
namespace {

// The condition is a component, so it gets a fresh node to live on; the node's name is the same
// for every kind.
template <class Condition>
Ref<DungeonWinningConditionBase> MakeCondition()
{
    return Node::Create("[WinningConditionTicker]").Add<Condition>();
}

/// Empty for a kind that has no texts of its own.
std::string TermOf(std::string_view prefix, LevelSelectData::LevelType type)
{
    using enum LevelSelectData::LevelType;
    // Compares by enumerator order: the four kinds from `Normal` (0) to `QuestPoleWithTimeLimit`
    // (3) pass, and `Tutorial` (1000) does not. A kind placed between them would count as having
    // texts.
    const bool hasTexts = type >= Normal && type <= QuestPoleWithTimeLimit;
    return hasTexts ? std::string(prefix) + EnumName(type) : "";
}

} // namespace

void LevelSelectData::Describe(Type<LevelSelectData>& type)
{
    type.Field("ID", &LevelSelectData::ID);
    type.Field("levelProgessString", &LevelSelectData::levelProgessString);
    type.Field("AddLevelProgessString", &LevelSelectData::AddLevelProgessString);
    type.Field("sceneName", &LevelSelectData::sceneName);
    type.Field("weatherPFX", &LevelSelectData::weatherPFX);
    type.Field("dungeonLayouts", &LevelSelectData::dungeonLayouts);
    type.Field("cameraRotate", &LevelSelectData::cameraRotate);
    type.Field("monsterDensity", &LevelSelectData::monsterDensity);
    type.Field("FinalMonsterEnhancePercentage", &LevelSelectData::FinalMonsterEnhancePercentage);
    type.Field("monsterGroups", &LevelSelectData::monsterGroups);
    type.Field("AddMonsterGroups", &LevelSelectData::AddMonsterGroups);
    type.Field("bossGroups", &LevelSelectData::bossGroups);
    type.Field("maxPickEnemySet", &LevelSelectData::maxPickEnemySet);
    type.Field("bios", &LevelSelectData::bios);
    type.Field("mainRoad", &LevelSelectData::mainRoad);
    type.Field("audioID", &LevelSelectData::audioID);
    // The one field whose registered name differs from its member.
    type.Field("type", &LevelSelectData::m_type);
}

// Each call creates another node and condition, so keep the result instead of asking again.
Ref<DungeonWinningConditionBase> LevelSelectData::GetWinningCondition() const
{
    switch (m_type) {
    case LevelType::Normal:
        return MakeCondition<DungeonWinningCondition_Normal>();
    case LevelType::TimeLimit:
        return MakeCondition<DungeonWinningCondition_TimeLimit>();
    case LevelType::QuestPole:
        return MakeCondition<DungeonWinningCondition_QuestPole>();
    case LevelType::QuestPoleWithTimeLimit:
        return MakeCondition<DungeonWinningCondition_QuestPoleWithTimeLimit>();
    case LevelType::Tutorial:
        return MakeCondition<DungeonWinningCondition_Tutorial>();
    }
    // Reached when `m_type` holds a number that matches no enumerator.
    return {};
}

std::string LevelSelectData::GetWinningConditionTitleTranslationKey() const
{
    return TermOf("WinningConditionTitle_", m_type);
}

std::string LevelSelectData::GetWinningConditionDescriptionTranslationKey() const
{
    // The tutorial borrows the description of a normal level, while its title stays empty.
    return TermOf("WinningConditionDescription_", m_type == LevelType::Tutorial ? LevelType::Normal : m_type);
}

} // namespace ProjectVQ::Game
