/*
 * Exercises Pattern and ToLower on text in several scripts: whole matches, searches, replacement,
 * escaping and errors. Words and case follow Unicode, and malformed bytes make a match fail or are
 * passed over, but do not throw.
 */
#include "engine/base/error.h"
#include "engine/base/pattern.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PatternTest, MatchesAWholeTextOfUnicodeWords)
{
    const Pattern mail(R"(^([\w\.\-]+)@([\w\-]+)((\.(\w){1,10})+)$)");
    // \w counts characters, not bytes: the ten é take twenty bytes and still fit the limit of ten,
    // while the eleven letters further down do not.
    for (const char* text : {"a.b-c@d-e.org", "жора@почта.рф", "a@b.éééééééééé"}) {
        EXPECT_TRUE(mail.MatchesWhole(text)) << text;
    }
    for (const char* text : {"", "a@b", "a@b.c\n", "a@b.abcdefghijk", "\xff@b.c"}) {
        EXPECT_FALSE(mail.MatchesWhole(text)) << text;
    }
    // The first alternative matches just "a", so a whole match has to go on to the second.
    EXPECT_TRUE(Pattern("a|ab").MatchesWhole("ab"));
    EXPECT_FALSE(Pattern("b").MatchesWhole("ab"));
}

TEST(PatternTest, ReplacesWordsInAnyScriptAndCase)
{
    const Pattern words(R"(\bкот\b|\bcat\b|바보)", Pattern::Case::Ignore);
    // The replacement is inserted literally, "$1" included. \b keeps "котлета" and "écat" intact,
    // while 바보 has no \b and is replaced inside a longer word.
    EXPECT_EQ(words.ReplaceAll("КОТ котлета Cat écat 바보야", "a longer $1"),
              "a longer $1 котлета a longer $1 écat a longer $1야");
    EXPECT_EQ(words.ReplaceAll("", "boop"), "");
    EXPECT_TRUE(words.IsFoundIn("\xff cat"));
    EXPECT_FALSE(Pattern("cat").IsFoundIn("CAT"));
    EXPECT_EQ(ToLower("ÉCOLE Жук 바 $0\\U"), "école жук 바 $0\\u");
}

TEST(PatternTest, EscapesTextAndRefusesAWrongExpression)
{
    // The text contains \E, which would end a \Q quotation early if escaping relied on one.
    const std::string text = R"(a.b*(c)[d]{2}\E^$|?+-)";
    EXPECT_TRUE(Pattern(Pattern::Escape(text)).MatchesWhole(text));
    EXPECT_FALSE(Pattern(Pattern::Escape("a.b")).IsFoundIn("axb"));
    EXPECT_THROW(Pattern("(open"), Error);
}

} // namespace
} // namespace engine
