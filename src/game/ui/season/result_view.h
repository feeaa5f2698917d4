#pragma once

#include "game/ui/town/town_ui.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// The rank that the player reached in the season that ended.
class ResultView : public TownUI {
public:
    static void Describe(engine::Type<ResultView>& type);

    /// A rank of 0 or less is outside the board.
    void Show(int rank);

private:
    void OnDisable() override;

    engine::Ref<engine::Text> m_rankText;
    engine::Ref<engine::Image> m_seasonIcon; ///< As the scene draws it.
};
