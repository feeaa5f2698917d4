/*
 * Checks the numbers that are changed by transactions: currencies, hero cards and the count of
 * players. An add resolves to whether it was applied, and its callback runs only if it was, while
 * a failed request fails the task itself. The tests therefore tell a refusal, read with `Await`,
 * from a failure, read with `Fails`.
 */
#include "tests/game/cloudsave/cloud_save_test.h"

namespace DBModifier {
namespace {

using engine::Json;
using services::RequestKind;
using Counters = tests::CloudSaveTest;

TEST_F(Counters, AnAddIsAppliedOrRefusedAndSaysWhich)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // An add is refused when it takes away and the result would be below zero: 10 - 11 is refused,
    // while -5 + 2 = -3 is applied because it reduces a debt. A sum above the `int` range stops at
    // `kMost`. Text that is a whole number counts as one, but other text, fractions and stored
    // values beyond `int` are refused.
    const struct {
        Json before;
        int add;
        std::optional<int> after; // None when refused.
    } cases[] = {
        {nullptr, 5, 5},
        {nullptr, -5, {}},
        {"100", -30, 70},
        {10, -10, 0},
        {10, -11, {}},
        {kMost - 1000, 2000, kMost},
        {kMost, kLeast, {}},
        {-5, 2, -3},
        {-5, -1, {}},
        {"abc", 1, {}},
        {"", 1, {}},
        {7.5, 1, {}},
        {std::int64_t{kMost} + 1, -1, {}},
    };
    // A transaction's handler can run more than once for one add, yet the callback still has to be
    // counted once.
    Services().RerunTransactionHandlers();
    for (const auto& [before, add, after] : cases) {
        SCOPED_TRACE(fmt::format("{} + {}", before.Write(), add));
        SeedSaved("Gold", before);
        m_calls = 0;
        EXPECT_EQ(Await(CurrencyModifier::AddGold(add, Counting())), after.has_value());
        EXPECT_EQ(m_calls, after ? 1 : 0);
        EXPECT_EQ(Saved("Gold"), after ? Json(*after) : before);
    }
}

TEST_F(Counters, AddingNothingEndsInsideTheCall)
{
    const int requests = CountRequests();
    // `Result` is read without waiting, so the task has to be complete when the call returns.
    EXPECT_TRUE(CurrencyModifier::AddGem(0, Counting()).Result());
    EXPECT_EQ(m_calls, 1);
    EXPECT_EQ(CountRequests(), requests);
}

TEST_F(Counters, AddsAtTheSameMomentAllCountAndCannotOverdrawEvenWhileTheGameStands)
{
    engine::Time::SetScale(1e-5F);
    SeedSaved("Key", 3);
    // All three are started before any is awaited and take effect in order: 3 - 2 = 1, then 1 - 2
    // is refused, then 1 + 10 = 11.
    const auto first = CurrencyModifier::AddKey(-2);
    const auto second = CurrencyModifier::AddKey(-2);
    const auto third = CurrencyModifier::AddKey(10);
    EXPECT_TRUE(Await(first));
    EXPECT_FALSE(Await(second));
    EXPECT_TRUE(Await(third));
    EXPECT_EQ(Saved("Key"), 11);
}

TEST_F(Counters, AFailedTransactionFailsTheAddAndReportsNothing)
{
    Services().Requests().Fail({.kind = RequestKind::Transaction});
    EXPECT_TRUE(Fails(CurrencyModifier::AddHammer(1, Counting())));
    // Gives a callback that was queued by mistake the frames to show itself before the count is
    // checked.
    RunFrames(5);
    EXPECT_EQ(m_calls, 0);
    EXPECT_EQ(Saved("Hammer"), Json());
}

TEST_F(Counters, HeroCardsSayWhetherTheyWerePaid)
{
    EXPECT_TRUE(Await(HeroSkillDataModifier::AddSkillProgress("4", 3)));
    EXPECT_FALSE(Await(HeroSkillDataModifier::AddSkillProgress("4", -5)));
    EXPECT_EQ(Saved("HeroSkillData"), Parse(R"({"4": {"Progress": 3}})"));
}

TEST_F(Counters, PlayersAreNumberedOnlyWhileTheServerKeepsACounter)
{
    Services().RerunTransactionHandlers();
    Services().Seed("Save/Counter/Player", 41);
    EXPECT_EQ(Await(GetAccountCount()), 42);
    EXPECT_EQ(Services().Peek("Save/Counter/Player"), 42);

    // Unlike a currency, the counter has to be a real number: the text "41" fails the task.
    Services().Seed("Save/Counter/Player", "41");
    EXPECT_TRUE(Fails(GetAccountCount()));

    // Without a counter the answer is -1, and the transaction must not create one.
    Services().Seed("Save/Counter/Player", nullptr);
    EXPECT_EQ(Await(GetAccountCount()), -1);
    EXPECT_EQ(Services().Peek("Save/Counter"), Json());
}

} // namespace
} // namespace DBModifier
