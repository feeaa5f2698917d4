/*
 * Gives developers keys that change the player's currency and the hero's stats while the game
 * runs. F1 flips a flag on GameMananger, and the other keys work only while that flag is open.
 * Currency goes through the server and back into the record, behind the loading overlay; hero
 * changes act at once on the hero's live combat unit.
 */
#include "game/core/tools/developer/in_game_test_tool.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/characters/hero.h"
#include "game/core/framework.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/ui/general_loading_screen.h"

using namespace engine;
using Pellorin::GameCore::Data::StatsField;

namespace ProjectVQ {
namespace {

constexpr int kGold = 10000;
constexpr int kHammers = 10;
constexpr int kWound = -10;
constexpr int kShieldGain = 100;
constexpr int kShieldLoss = -50;

void ShowBusy(std::string_view status)
{
    UI::GeneralLoadingScreen::Instance->Show(status);
}

// Shows the record's cached counters, so the changed one must be reloaded before this is called.
void ShowAdded()
{
    GameMananger::Instance().UpdateTextWithPlayer();
    UI::GeneralLoadingScreen::Instance->Hide();
}

} // namespace

ENGINE_REGISTER(InGameTestTool);

void InGameTestTool::Describe(Type<InGameTestTool>& /*type*/) {}

Task<> InGameTestTool::StartAddGold(int value)
{
    ShowBusy("InGameTestTool StartAddGold");
    // The server is changed first and the record reloaded from it afterwards; the other way round,
    // the counter would show the old amount.
    co_await DBModifier::CurrencyModifier::AddGold(value);
    co_await Record().ReloadGold();
    ShowAdded();
}

Task<> InGameTestTool::StartAddHammer(int value)
{
    ShowBusy("InGameTestTool StartAddHammer");
    co_await DBModifier::CurrencyModifier::AddHammer(value);
    co_await Record().ReloadHammer();
    ShowAdded();
}

void InGameTestTool::OnUpdate()
{
    // A reference, so writing to it changes the shared flag itself.
    bool& closed = GameMananger::Instance().CloseDebugInput;
    const bool toggles = Input::WasPressed(Key::F1);
    if (closed) {
        if (toggles) {
            closed = false;
            Log::Info("OpenDebugInput");
        }
        // The frame that opens the keys ends here, so another key pressed in that same frame does
        // nothing.
        return;
    }
    if (toggles) {
        closed = true;
        Log::Info("CloseDebugInput");
    }
    HandleKeys();
}

void InGameTestTool::HandleKeys()
{
    if (Input::WasPressed(Key::G)) {
        StartAddGold(kGold);
    }
    if (Input::WasPressed(Key::U)) {
        StartAddHammer(kHammers);
    }
    if (Input::WasPressed(Key::V)) {
        ChangeHero("HP", kWound, StatsField::kNoMin);
    }
    if (Input::WasPressed(Key::S)) {
        // Raises the limit along with the current shield. Each press adds another temporary field
        // that nothing here takes back, so two presses give 200 more.
        HeroUnit().AddTempStats("MaxShield", kShieldGain);
        ChangeHero("Shield", kShieldGain, StatsField::kNoMin);
    }
    if (Input::WasPressed(Key::D)) {
        // The floor of 0 keeps the shield from going negative: 30 minus 50 gives 0.
        ChangeHero("Shield", kShieldLoss, 0);
    }
}

// The hero must already have a unit in the container, because the result is dereferenced at once.
Pellorin::GameCore::Ingame::CombatUnit& InGameTestTool::HeroUnit()
{
    return *GameManager::Instance().CombatUnitContainer.GetByActor(Hero::Instance);
}

void InGameTestTool::ChangeHero(std::string_view tag, int add, int min)
{
    // Changes the base field, so its handlers are told. No upper limit applies, and Base throws
    // for a tag that the configuration lacks.
    HeroUnit().Base(tag).Add(add, StatsField::kNoMax, min);
}

} // namespace ProjectVQ
