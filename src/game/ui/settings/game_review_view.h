#pragma once

#include "game/core/framework/scene_roots.h"

namespace engine {
class Button;
}

/// Asks for a rating in the store, or for feedback by mail.
class GameReviewView : public Pellorin::GameCore::UI::UIRoot {
public:
    static void Describe(engine::Type<GameReviewView>& type);

    /// For a field of a mail link, where "+" is not a space.
    static std::string EscURL(std::string_view url);

    void Initial() override {}

    void Button_GoShop() const;
    void EnableEmail() const;
};

/// Opens the invitation to the players' community.
class CommunityButton : public engine::Component {
public:
    static void Describe(engine::Type<CommunityButton>& type);

private:
    void OnStart() override;

    engine::Ref<engine::Button> communityButton;
};
