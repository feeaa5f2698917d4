#include "app/application.h"
#include "engine/locale/locale.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Application, StartsInTheLanguageLastChosen)
{
    const tests::TempFolder data;
    {
        const Application first({.dataFolder = data.Path()});
        EXPECT_EQ(engine::Locale::Current().code, "en");
        engine::Locale::SetLanguage("pt");
    }
    const Application second({.dataFolder = data.Path()});
    EXPECT_EQ(engine::Locale::Translate("Kit_Back"), "Voltar");
}

} // namespace
} // namespace app
