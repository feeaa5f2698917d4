/*
 * Starts the game several times on one data folder and checks how the language is picked from the
 * stored choice and the system's.
 */
#include "app/application.h"
#include "engine/assets/content.h"
#include "engine/device/device.h"
#include "engine/locale/locale.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Application, StartsInTheLanguageLastChosenOrElseTheSystems)
{
    const tests::TempFolder data;
    std::optional<Application> game;
    const auto startWith = [&](const std::string& systemLanguage) {
        game.emplace(Application::Options{.dataFolder = data.Path()});
        engine::Device::CurrentFacts().language = systemLanguage;
        engine::Content::AddFile("scenes/Empty.yaml", "children: {}");
        game->Start("Empty");
        return engine::Locale::Current().code;
    };
    EXPECT_EQ(startWith("pt"), "pt");
    // The earlier `pt` came from the system and did not count as a choice, so an unsupported
    // language ends at `en`.
    EXPECT_EQ(startWith("tlh"), "en");
    engine::Locale::SetLanguage("pt");
    EXPECT_EQ(startWith("en"), "pt");
    EXPECT_EQ(engine::Locale::Translate("Kit_Back"), "Voltar");
}

} // namespace
} // namespace app
