/*
 * Runs texts through the word filter with the shipped content and checks what is replaced, what is
 * left alone and how the device's language changes the outcome.
 */
#include "engine/device/device.h"
#include "game/core/tools/utility.h"
#include "game/core/tools/word_filter.h"
#include "tests/support/world_test.h"

namespace {

class WordFilterTest : public tests::WorldTest {
protected:
    // The filter needs the shipped content, so it is mounted before any test body runs.
    WordFilterTest() { MountShippedContent(); }
};

TEST_F(WordFilterTest, CensorsWholeWordsInAnyScriptAndCase)
{
    // A listed word inside a longer one is left alone, but spacing, digits used as letters and
    // capitals don't hide it. A web address replaces the whole text, not just the matching piece.
    const std::pair<const char*, const char*> cases[] = {{"Cassandra", "Cassandra"},
                                                         {"Барсука", "Барсука"},
                                                         {"big ASS sword", "big boop sword"},
                                                         {"S h 1 t", "boop"},
                                                         {"СУКА", "boop"},
                                                         {"시 발", "boop"},
                                                         {"Kill Yourself now", "boop"},
                                                         {"suicide FB.com/me", "personal info not allowed"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(WordFilter::Censor(text), expected);
    }
    EXPECT_EQ(Utility::CheckSwearList("merde"), "boop");
    EXPECT_TRUE(Logged("Woah! changed merde to boop"));
}

TEST_F(WordFilterTest, OnePieceDependsOnTheDevicesLanguage)
{
    EXPECT_EQ(WordFilter::Censor("Pica Negro"), "Pica boop");
    // Changed between two calls, so the filter has to look at the language each time. The same two
    // words then swap roles.
    engine::Device::CurrentFacts().language = "pt";
    EXPECT_EQ(WordFilter::Censor("Pica Negro"), "boop Negro");
}

} // namespace
