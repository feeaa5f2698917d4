/*
 * Fills a panel from the leader board, on `Open` and again whenever `refreshSeconds` have passed.
 * Each fill reloads the rows, takes one and turns its floor into a zone and stage; `Open` and
 * `OnUpdate` start it without waiting for it to end.
 */
#include "game/progression/heroes/player_portrait_level.h"

#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/db_data.h"
#include "game/core/game_properties.h"
#include "game/core/resources/sprite_references.h"

ENGINE_REGISTER(PlayerPortraitLevel);

using namespace engine;

void PlayerPortraitLevel::Describe(Type<PlayerPortraitLevel>& type)
{
    using Self = PlayerPortraitLevel;
    type.Field("portrait", &Self::portrait);
    type.Field("topPlayerName", &Self::topPlayerName);
    type.Field("topLevel", &Self::topLevel);
    type.Field("refreshSeconds", &Self::refreshSeconds);
    type.Action("Open", &Self::Open);
}

void PlayerPortraitLevel::Open()
{
    startSeconds = 0;
    GetData();
}

std::string PlayerPortraitLevel::ZoneStageOf(int floor)
{
    constexpr int kStages = ProjectVQ::GameProperties::zoneStages;
    // Counted from 0: floor 3 becomes 2 and reads 1-3.
    const int counted = floor < kStages ? floor - 1 : kStages - 1;
    return fmt::format("{}-{}", counted / kStages + 1, counted % kStages + 1);
}

Task<> PlayerPortraitLevel::GetData()
{
    co_await Record().ReloadLeaderBoardData();
    const auto rows = Record().GetLeaderBoardDatas();
    if (rows.empty()) {
        GetNode().SetActive(false);
        co_return;
    }
    // Goes from the back, so the last row with a readable floor other than 0 is shown. When no row
    // has one, the panel keeps its former content.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const std::optional<int> floor = ParseInt(Trim((*row)->Floor));
        if (floor && *floor != 0) {
            portrait->SetSprite(SpriteReferences::Instance().GetUserAvatar((*row)->Avatar));
            topPlayerName->SetText((*row)->CharacterName.value_or(""));
            topLevel->SetText(ZoneStageOf(*floor));
            break;
        }
    }
    GetNode().SetActive(true);
}

void PlayerPortraitLevel::OnUpdate()
{
    startSeconds += Time::Delta();
    if (startSeconds > refreshSeconds) {
        // Reset as the fill starts, or each further frame would start another.
        startSeconds = 0;
        GetData();
    }
}
