/*
 * Checks in which frame and order service requests end, and how the request controls hold, fail,
 * cancel and release them. Requests are noted in a list as they end, so a test runs a known number
 * of frames and compares the list, or turns the outcome into an error code with ErrorOf.
 */
#include "services/functions.h"
#include "tests/services_support/services_test.h"

namespace services {
namespace {

using engine::Json;
using testing::ElementsAre;

class RequestsTest : public tests::ServicesTest {
protected:
    DatabaseRef At(const char* path) const { return Database().Child("Save").Child(m_uid).Child(path); }

    template <class T>
    engine::Task<T> Noted(const char* name, engine::Task<T> request)
    {
        request.WhenDone([this, name] { m_ended.emplace_back(name); });
        return request;
    }

    // Initialized after the base constructor has started the services, so every test begins signed
    // in.
    const std::string m_uid = SignUp().id;
    std::vector<std::string> m_ended;
};

TEST_F(RequestsTest, EndInOrderInTheNextFrame)
{
    // The chained write is issued while the first frame ends its requests, so it ends a frame
    // later and the read still answers 1.
    Noted("write", At("Gold").Set(1)).WhenDone([this] { Noted("chained", At("Gold").Set(2)); });
    const auto read = Noted("read", At("Gold").Get());
    EXPECT_THAT(m_ended, ElementsAre());
    RunFrames();
    EXPECT_THAT(m_ended, ElementsAre("write", "read"));
    EXPECT_EQ(read.Result().Value(), 1);
    RunFrames();
    EXPECT_THAT(m_ended, ElementsAre("write", "read", "chained"));
    EXPECT_TRUE(Services().Requests().IsIdle());
}

TEST_F(RequestsTest, AHeldRequestStopsItsOwnServiceAlone)
{
    Services().Requests().Hold({.path = "/Gold"});
    Noted("held", At("Gold").Set(1));
    // Does not match the filter, but waits behind the held request of the same service.
    Noted("behind", At("Gem").Set(1));
    Noted("season", SeasonDatabase().Get());
    RunFrames(5);
    EXPECT_THAT(m_ended, ElementsAre("season"));
    EXPECT_EQ(Saved(), Json());

    Noted("releaser", SeasonDatabase().Get()).WhenDone([] { Services().Requests().Release(); });
    Noted("last", At("Key").Set(1));
    RunFrames(2);
    EXPECT_THAT(m_ended, ElementsAre("season", "releaser", "held", "behind", "last"));
}

TEST_F(RequestsTest, FailedAndCancelledRequestsAreNotApplied)
{
    // Set(1) is skipped and Set(2) and Set(3) fail. The Get between them neither fails nor uses up
    // the count.
    Services().Requests().Fail({.kind = RequestKind::Set, .skip = 1, .count = 2});
    Services().Requests().Cancel({.path = "/Gem", .count = RequestFilter::kAll});
    EXPECT_EQ(ErrorOf(At("Gold").Set(1)), std::nullopt);
    EXPECT_EQ(ErrorOf(At("Gold").Set(2)), ErrorCode::Unavailable);
    EXPECT_EQ(ErrorOf(At("Gold").Get()), std::nullopt);
    EXPECT_EQ(ErrorOf(At("Gold").Set(3)), ErrorCode::Unavailable);
    // One cancelled child cancels the whole update, so Key is not saved either.
    EXPECT_EQ(ErrorOf(At("").Update({{"Key", 1}, {"Gem", 1}})), ErrorCode::Cancelled);
    EXPECT_EQ(ErrorOf(At("Gem").Set(1)), ErrorCode::Cancelled);
    EXPECT_EQ(Saved(), Json::Parse(R"({"Gold": 1})"));
    EXPECT_EQ(CountRequests({.kind = RequestKind::Set}), 4);

    Services().Requests().Restore();
    Services().Requests().Hold();
    const engine::Task<> held = At("Gem").Set(1);
    Services().Requests().FailHeld();
    EXPECT_EQ(ErrorOf(held), ErrorCode::Unavailable);
}

TEST_F(RequestsTest, TheServersClockRunsOnFromWhereItIsSet)
{
    // The 30 frames add 1,000 ms to 5,000, and Restart carries the clock over.
    Services().Clock().Set(5'000);
    RunFrames(30);
    Restart();
    EXPECT_EQ(Await(Functions().Call("GetServerTimestamp"))["timestamp"], 6'000);
    Services().OverrideAnswer("GetServerTimestamp", Json());
    EXPECT_EQ(Await(Functions().Call("GetServerTimestamp")), Json());
}

} // namespace
} // namespace services
