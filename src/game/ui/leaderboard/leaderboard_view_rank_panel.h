/*
 * A row panel that LeaderboardView spawns from a template, one for each listed entry. Its
 * references and colours are bound through Describe, and SetUp counts on them being in place.
 */
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/cloudsave/db_data.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// One row of the leaderboard. Its decorations start hidden, and the first three ranks show theirs.
class LeaderboardViewRankPanel : public engine::Component {
public:
    static void Describe(engine::Type<LeaderboardViewRankPanel>& type);

    // Ranks count from 1, as Ranking::Listed gives them; 1 to 3 get the podium look.
    void SetUp(const ProjectVQ::Data::DBData::LeaderBoardData& leaderBoardData, int rank);

private:
    void Decorate(int rank);

    engine::Ref<engine::Text> m_characterNameText;
    engine::Ref<engine::Text> m_characterLevelText;
    engine::Ref<engine::Text> m_dateText;
    engine::Ref<engine::Text> m_floorText;
    engine::Ref<engine::Text> m_rankText;
    engine::Ref<engine::Node> m_selfFrameImage; ///< Marks the player's own row.
    engine::Ref<engine::Image> m_portraitImage;
    engine::Ref<engine::Image> rankBase;

    engine::Ref<engine::Node> m_topCrown;
    engine::Ref<engine::Node> m_topPortraitFrame;
    engine::Ref<engine::Image> m_topFrame;
    engine::Ref<engine::Image> m_topTexture;
    // Each podium rank has its own tints for texture, frame and rank base, except that bronze has
    // none for the frame.
    engine::Color topTextureColor;
    engine::Color topFrameColor;
    engine::Color topRankBaseColor;
    engine::Color silverTextureColor;
    engine::Color silverFrameColor;
    engine::Color silverRankBaseColor;
    engine::Color bronzeTextureColor;
    engine::Color bronzeRankBaseColor;
};
