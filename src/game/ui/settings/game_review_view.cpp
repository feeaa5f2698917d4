/*
 * Leads the player out of the game by links: to the store page, to a mail draft for feedback, and
 * to the community's invitation. The targets come from the build settings.
 */
#include "game/ui/settings/game_review_view.h"

#include "engine/base/text.h"
#include "engine/device/build_settings.h"
#include "engine/device/device.h"
#include "engine/device/url.h"
#include "engine/ui/controls/button.h"
#include "game/cloudsave/db_data.h"
#include "game/ui/menu_manager.h"

using namespace engine;

ENGINE_REGISTER(GameReviewView);
ENGINE_REGISTER(CommunityButton);

namespace {

constexpr std::string_view kProductName = "Torvanel";

// The empty lines at the top leave room for the player's own words, above the block of device and
// account details.
std::string FeedbackBody()
{
    return fmt::format("Enter your feedback here, thank you!\n\n\n\n"
                       "_________________\n\n"
                       "Please Do Not Modify This\n\n"
                       "Model    : {}\n\n"
                       "OS       : {}\n\n"
                       "Player ID: {}\n\n"
                       "DataVer  : {}\n\n"
                       "_________________",
                       Device::Model(), Device::OperatingSystem(), Record().PlayerID(), BuildSettings::AppVersion());
}

} // namespace

void GameReviewView::Describe(Type<GameReviewView>& type)
{
    type.Action("Button_GoShop", &GameReviewView::Button_GoShop);
    type.Action("EnableEmail", &GameReviewView::EnableEmail);
}

// A space that EscapeUrl writes as "+" becomes "%20", so "a b" passes through "a+b" to "a%20b".
std::string GameReviewView::EscURL(std::string_view url)
{
    return Replace(EscapeUrl(url), "+", "%20");
}

void GameReviewView::Button_GoShop() const
{
    OpenUrl(BuildSettings::Text("storePage"));
    MenuManager::instance->SetGameRatingView(false);
}

void GameReviewView::EnableEmail() const
{
    // Name and body are escaped because a raw "&" or line break would cut the field short. The
    // "%20" before the word Feedback is written out, as that part is not passed through EscURL.
    OpenUrl(fmt::format("mailto:{}?subject={}%20Feedback&body={}", BuildSettings::Text("feedbackAddress"),
                        EscURL(kProductName), EscURL(FeedbackBody())));
}

void CommunityButton::Describe(Type<CommunityButton>& type)
{
    type.Field("communityButton", &CommunityButton::communityButton);
}

void CommunityButton::OnStart()
{
    communityButton->OnClick.Add(*this, [] { OpenUrl(BuildSettings::Text("communityInvite")); });
}
