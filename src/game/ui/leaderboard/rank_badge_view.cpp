/*
 * Picks a sprite by position from a list and puts it on the icon.
 */
#include "game/ui/leaderboard/rank_badge_view.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

void BadgeData::Describe(engine::Type<BadgeData>& type)
{
    type.MainField("sprite", &BadgeData::sprite);
}

ENGINE_REGISTER(RankBadgeView);

void RankBadgeView::Describe(engine::Type<RankBadgeView>& type)
{
    type.Field("badgeDatas", &RankBadgeView::badgeDatas);
    type.Field("badgeIcon", &RankBadgeView::badgeIcon);
    type.Field("badgeText", &RankBadgeView::badgeText);
}

void RankBadgeView::SetBadgeView(int id)
{
    // The id counts from 0 and must be below the size of badgeDatas.
    badgeIcon->SetSprite(engine::At(badgeDatas, id).sprite);
}
