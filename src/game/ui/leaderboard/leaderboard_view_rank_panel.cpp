/*
 * Fills one leaderboard row from its data and dresses it by rank. SetUp writes the texts and the
 * portrait, then leaves the rank to Decorate, which sets colours, decorations and size for ranks 1
 * to 3. Decorate takes nothing away again, so a panel is to be set up once, on a fresh copy of the
 * template.
 */
#include "game/ui/leaderboard/leaderboard_view_rank_panel.h"

#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect.h"
#include "game/cloudsave/db_modifier.h"
#include "game/core/resources/sprite_references.h"
#include "game/ui/leaderboard/ranking.h"
#include "game/ui/widgets/visibility.h"

using namespace engine;

namespace {

// Size of the first three rows; the others keep the template's.
constexpr Vec2 kPodiumSize{1038.9F, 180};

// The decorations start hidden, so setting a colour alone would show nothing.
void ShowIn(Image& decoration, const Color& color)
{
    decoration.GetNode().SetActive(true);
    decoration.SetColor(color);
}

} // namespace

ENGINE_REGISTER(LeaderboardViewRankPanel);

void LeaderboardViewRankPanel::Describe(Type<LeaderboardViewRankPanel>& type)
{
    using Self = LeaderboardViewRankPanel;
    type.Field("characterNameText", &Self::m_characterNameText);
    type.Field("characterLevelText", &Self::m_characterLevelText);
    type.Field("dateText", &Self::m_dateText);
    type.Field("floorText", &Self::m_floorText);
    type.Field("rankText", &Self::m_rankText);
    type.Field("selfFrameImage", &Self::m_selfFrameImage);
    type.Field("portraitImage", &Self::m_portraitImage);
    type.Field("rankBase", &Self::rankBase);
    type.Field("topCrown", &Self::m_topCrown);
    type.Field("topPortraitFrame", &Self::m_topPortraitFrame);
    type.Field("topFrame", &Self::m_topFrame);
    type.Field("topTexture", &Self::m_topTexture);
    type.Field("topTextureColor", &Self::topTextureColor);
    type.Field("topFrameColor", &Self::topFrameColor);
    type.Field("topRankBaseColor", &Self::topRankBaseColor);
    type.Field("silverTextureColor", &Self::silverTextureColor);
    type.Field("silverFrameColor", &Self::silverFrameColor);
    type.Field("silverRankBaseColor", &Self::silverRankBaseColor);
    type.Field("bronzeTextureColor", &Self::bronzeTextureColor);
    type.Field("bronzeRankBaseColor", &Self::bronzeRankBaseColor);
}

void LeaderboardViewRankPanel::SetUp(const Ranking::Row& leaderBoardData, int rank)
{
    const Ranking::Row& row = leaderBoardData;
    m_rankText->SetText(std::to_string(rank));
    m_selfFrameImage->SetActive(row.UID == DBModifier::AccountUID());
    // Level and name are optional values; a missing one leaves its place blank.
    m_characterLevelText->SetText(Locale::Format("Lv {}", row.CharacterLevel.value_or("")));
    m_characterNameText->SetText(row.CharacterName.value_or(""));
    m_dateText->SetText(row.Date);
    // A floor that cannot be parsed counts as 0, which FloorText turns into "1-1".
    m_floorText->SetText(Ranking::FloorText(ParseInt(row.Floor).value_or(0)));
    m_portraitImage->SetSprite(SpriteReferences::Instance().GetUserAvatar(row.Avatar));
    Decorate(rank);
}

void LeaderboardViewRankPanel::Decorate(int rank)
{
    switch (rank) {
    case 1:
        // The crown and the portrait frame belong to rank 1 alone.
        SetShown({m_topCrown, m_topPortraitFrame}, true);
        ShowIn(*m_topFrame, topFrameColor);
        ShowIn(*m_topTexture, topTextureColor);
        rankBase->SetColor(topRankBaseColor);
        break;
    case 2:
        ShowIn(*m_topFrame, silverFrameColor);
        ShowIn(*m_topTexture, silverTextureColor);
        rankBase->SetColor(silverRankBaseColor);
        break;
    case 3:
        // Third place gets no frame: m_topFrame stays hidden, and there is no bronze colour for
        // it.
        ShowIn(*m_topTexture, bronzeTextureColor);
        rankBase->SetColor(bronzeRankBaseColor);
        break;
    default:
        // Returning instead of breaking skips the resize below, so rank 4 and beyond keep the
        // plain look and size.
        return;
    }
    Rect::Of(GetNode()).SetSize(kPodiumSize);
}
