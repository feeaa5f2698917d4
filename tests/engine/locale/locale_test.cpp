/*
 * Sets up two small languages and checks how terms are looked up, how a switch of language is
 * announced, and how Text components follow it. Tests begin in English, and each one switches
 * through the static Locale, whose listeners and texts then see the new language.
 */
#include "engine/locale/locale.h"
#include "engine/ui/graphics/text.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

class LocaleTest : public tests::WorldTest {
protected:
    LocaleTest()
    {
        Content::AddFile("settings/languages.yaml", "en: English\npt: Portuguese");
        Content::AddFile("text/en/shop.yaml", "Shop_Buy: Buy\nShop_Blank: ''");
        Content::AddFile("text/en/runes.yaml", "Abilities/Fire Ball: 'Burns for {0} s'");
        Content::AddFile("text/pt/shop.yaml", "Shop_Buy: Comprar");
    }
};

TEST_F(LocaleTest, TellsAMissingTermFromAnEmptyText)
{
    EXPECT_EQ(Locale::Translate("Abilities/Fire Ball"), "Burns for {0} s");
    EXPECT_EQ(Locale::Find("Shop_Blank"), "");
    EXPECT_EQ(Locale::Find("Shop_Sell"), std::nullopt);
    // Translate falls back to the term itself, so a caller who must notice a missing term has to
    // use Find.
    EXPECT_EQ(Locale::Translate("Shop_Sell"), "Shop_Sell");
}

TEST_F(LocaleTest, AnnouncesOnlyARealSwitch)
{
    std::vector<std::string> heard;
    // Joining the code and a translation shows that both have already changed when listeners are
    // called.
    Locale::Changed().Add([&heard] { heard.push_back(Locale::Current().code + Locale::Translate("Shop_Buy")); });

    // Choosing the current language succeeds but isn't announced. A language can be given by its
    // code or its name.
    EXPECT_TRUE(Locale::SetLanguage("en"));
    EXPECT_TRUE(Locale::SetLanguage("Portuguese"));
    EXPECT_FALSE(Locale::SetLanguage("xx"));

    EXPECT_THAT(heard, testing::ElementsAre("ptComprar"));
    EXPECT_EQ(Locale::Current().name, "Portuguese");
}

TEST_F(LocaleTest, ATermInTwoFilesIsAnErrorThatLeavesTheLanguageAlone)
{
    Content::AddFile("text/pt/town.yaml", "Town_Go: Ir\nShop_Buy: Pagar");

    EXPECT_THAT([] { Locale::SetLanguage("pt"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("text/pt/town.yaml:2")));
    EXPECT_EQ(Locale::Translate("Shop_Buy"), "Buy");
}

TEST_F(LocaleTest, ATextFollowsItsTermUntilCodeWritesIt)
{
    Node& node = Build("{Text: {term: Shop_Buy, size: 20}, SizeFitter: {width: true}, Rect: {}}");
    Text& text = node.Get<Text>();
    // An inactive copy must follow the language too, or it would show old text once activated.
    Text& hiddenCopy = node.Copy({.active = false}).Get<Text>();
    RunFrames();
    EXPECT_EQ(hiddenCopy.PlainText(), "Buy");

    Locale::SetLanguage("pt");
    UpdateLayout();
    EXPECT_EQ(hiddenCopy.PlainText(), "Comprar");
    // Seven letters at size 20 take 10 each, so the fitted width shows that the layout followed
    // the new text.
    EXPECT_FLOAT_EQ(text.GetRect().Size().x, 70);

    // Writing the text by code cuts its tie to the term; the next switch must not overwrite it.
    text.SetText("12");
    Locale::SetLanguage("en");
    EXPECT_EQ(text.PlainText(), "12");
}

} // namespace
} // namespace engine
