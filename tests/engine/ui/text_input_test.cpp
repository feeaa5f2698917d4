/*
 * Types into two linked text fields and checks their text, what their labels show, the caret and
 * the order of events. The constructor taps Mail, so each test starts with that field being
 * edited; Tab leads on to Secret, whose submit clicks Send. Ended edits and clicks are recorded in
 * m_events.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/graphics/text.h"
#include "tests/engine/ui/widget_test.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;

/// The mail field has room for ten characters.
class TextInputTest : public WidgetTest {
protected:
    TextInputTest()
    {
        BuildCanvas(R"(
  Mail:
    Rect: {size: [200, 80]}
    HitArea: {}
    TextInput: {label: MailText, placeholder: Prompt, caret: Caret, next: Secret, limit: 16}
    children:
      MailText: {Text: {size: 40, align: Left}}
      Prompt: {}
      Caret: {Rect: {size: [2, 40]}}
  Secret:
    Rect: {anchor: top, size: [400, 80]}
    TextInput: {label: SecretText, masked: true, onSubmit: Send.Click}
    children: {SecretText: {Text: {}}}
  Send: {Rect: {anchor: bottom, size: 100}, HitArea: {}, Button: {}})");
        Field("Mail").OnEndEdit.Add([this](const std::string& text) { m_events.push_back("end " + text); });
        Named("Send").Get<Button>().OnClick.Add([this] { m_events.emplace_back("send"); });
        Tap(CenterOf("Mail"));
    }
    // The listeners write to m_events, so the world has to end here, before that member is
    // destroyed; the base destructor would run too late.
    ~TextInputTest() override { EndWorld(); }

    static TextInput& Field(std::string_view name) { return Named(name).Get<TextInput>(); }
    static std::string Shown(std::string_view name) { return Named(name).Get<Text>().PlainText(); }
    static void TypeIn(std::string text) { Do(InputEvent::Typed(std::move(text))); }
    static void Hit(Key key)
    {
        Input::Post(InputEvent::KeyDown(key));
        Do(InputEvent::KeyUp(key));
    }

    std::vector<std::string> m_events;
};

TEST_F(TextInputTest, EditingCountsCharactersNotBytes)
{
    EXPECT_TRUE(Named("Prompt").IsActive());
    TypeIn("Жук한");
    // Left puts the caret before the last character, so Backspace removes the third. Backspace at
    // the start does nothing, and Delete then removes the first. The typed tag stays plain text.
    Hit(Key::Left);
    Hit(Key::Backspace);
    TypeIn("<b>");
    Hit(Key::Home);
    Hit(Key::Backspace);
    Hit(Key::Delete);
    EXPECT_EQ(Field("Mail").GetText(), "у<b>한");
    EXPECT_EQ(Shown("MailText"), "у<b>한");
    EXPECT_FALSE(Named("Prompt").IsActive());

    // Characters are 20 wide, so 45 is nearest the gap at 40, after the second character.
    Tap({440 + 45, 1170});
    EXPECT_NEAR(Named("Caret").Position().x, 440 + 40, 0.1F);
    TypeIn("r");
    EXPECT_EQ(Field("Mail").GetText(), "у<rb>한");
}

TEST_F(TextInputTest, BadTextIsRefusedAndALongOneShowsThePartAtTheCaret)
{
    // The broken UTF-8 is refused whole, including its good letter. From the next text the line
    // break is dropped, and its 20 characters are cut to the limit of 16.
    TypeIn("a\xC3");
    TypeIn("01234\n56789abcdefghij");
    Field("Mail").SetText("\xFF");
    EXPECT_EQ(Field("Mail").GetText(), "0123456789abcdef");
    EXPECT_EQ(Shown("MailText"), "6789abcdef");
    // The caret is at the end, so the label shows the last ten of the 15 characters left. Enter
    // ends the edit and shows the first ten again.
    Hit(Key::Backspace);
    EXPECT_EQ(Shown("MailText"), "56789abcde");
    Hit(Key::Enter);
    EXPECT_EQ(Shown("MailText"), "0123456789");
}

TEST_F(TextInputTest, APressElsewhereEndsTheEditBeforeItClicks)
{
    // Only posted, so the text is still waiting when the press arrives. It must reach Mail before
    // the edit ends, and the edit must end before Send clicks.
    Input::Post(InputEvent::Typed("Ira"));
    Tap(CenterOf("Send"));
    TypeIn("x");
    EXPECT_THAT(m_events, ElementsAre("end Ira", "send"));
    EXPECT_EQ(Field("Mail").GetText(), "Ira");
    EXPECT_FALSE(Input::IsTyping());
}

TEST_F(TextInputTest, TabLeadsToAMaskedFieldAndEnterSubmits)
{
    Hit(Key::Tab);
    TypeIn("пас");
    EXPECT_EQ(Shown("SecretText"), "•••");
    EXPECT_EQ(Field("Secret").GetText(), "пас");
    Hit(Key::Enter);
    // Leaving Mail by Tab ends its edit with empty text, hence the bare "end ".
    EXPECT_THAT(m_events, ElementsAre("end ", "send"));
}

TEST_F(TextInputTest, HidingGivesTheKeyboardBack)
{
    EXPECT_TRUE(Input::IsTyping());
    Named("Mail").SetActive(false);
    EXPECT_FALSE(Input::IsTyping());
    EXPECT_THAT(m_events, ElementsAre("end "));
}

} // namespace
} // namespace tests
