/*
 * A list of badges and the image that shows the chosen one, switched by SetBadgeView.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

struct BadgeData {
    static void Describe(engine::Type<BadgeData>& type);

    engine::Sprite sprite;
};

/// Shows one of a list of badges.
class RankBadgeView : public engine::Component {
public:
    static void Describe(engine::Type<RankBadgeView>& type);

    void SetBadgeView(int id);

private:
    // Order matters: a badge's id is its position here.
    std::vector<BadgeData> badgeDatas;
    engine::Ref<engine::Image> badgeIcon;
    engine::Ref<engine::Text> badgeText;
};
