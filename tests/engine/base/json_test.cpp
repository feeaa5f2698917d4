/*
 * Checks that JSON text survives parsing and writing, that malformed input is refused, and that
 * values convert to C++ types without loss. Chest stands for a game record: its MapJson names the
 * properties, and the same list serves Json::From and As. The last test sends a list of chests
 * through both directions and compares the written text.
 */
#include "engine/base/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Size { Small, Large };

struct Chest {
    // The order of the calls is the order in which the properties are written.
    void MapJson(JsonFields& fields) { fields("ID", id)("Odds", odds)("Size", size)("Name", name)("Cards", cards); }

    int id = 7;
    float odds = 0;
    Size size = Size::Small;
    std::optional<std::string> name;
    std::vector<std::int64_t> cards;
};

TEST(JsonTest, WritesWhatItParsedWithKindsAndOrderKept)
{
    const std::string text = R"({"z":[1,1.0,"1",true,null],"a":{"é\n":-9223372036854775808},"e":{}})";
    EXPECT_EQ(Json::Parse(text).Write(), text);
    EXPECT_NE(Json(1), Json(1.0));
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2})"), Json::Parse(R"({"b":2,"a":1})"));
    EXPECT_NE(Json::Parse(R"({"a":null})"), Json::Parse(R"({"b":null})"));
    // The number is one above the largest 64-bit integer, so it still parses but no longer counts
    // as an integer.
    EXPECT_FALSE(Json::Parse("9223372036854775808").IsInteger());
    // Widened to double, 0.1F would read 0.10000000149011612, so the text has to come from the
    // float's own precision.
    EXPECT_EQ(Json(0.1F).Text(), "0.1");
    EXPECT_EQ(Json("\xff").Write(), "\"\uFFFD\"");
}

TEST(JsonTest, RefusesWhatIsNotJson)
{
    EXPECT_THAT([] { Json::Parse("[1,\n2,,]"); }, ThrowsMessage<JsonError>(HasSubstr("line 2")));
    // The 5,000 nested arrays are well-formed JSON and are refused for their depth alone.
    for (const std::string& text :
         std::vector<std::string>{"", "1 2", "1e999", "\"\xff\"", std::string(5'000, '[') + std::string(5'000, ']')}) {
        EXPECT_THROW(Json::Parse(text), JsonError);
    }
}

TEST(JsonTest, ConvertsOnlyWhereNothingIsLost)
{
    EXPECT_EQ(Json("100").As<int>(), 100);
    EXPECT_EQ(Json(100.0).As<int>(), 100);
    EXPECT_EQ(Json("0.5").As<float>(), 0.5F);
    EXPECT_EQ(Json(21).As<std::string>(), "21");
    EXPECT_EQ(Json().Or(-1), -1);
    // 3'000'000'000 is a whole number but exceeds the range of int.
    for (const Json& value : Json::Array{7.5, "abc", "", 3'000'000'000, nullptr, true, Json::Object()}) {
        EXPECT_THROW(value.As<int>(), JsonError) << value.Write();
    }
}

TEST(JsonTest, MapsRecordsByPropertyName)
{
    // A null or missing property leaves the member's default, so the first ID stays 7. An enum is
    // read by name or by number and written as a number, and the unknown "Other" is skipped.
    const auto chests = Json::Parse(R"([{"ID": null, "Odds": 2, "Size": "Large", "Other": {}},
                                        {"ID": "8", "Size": 1, "Name": "", "Cards": [3]}])")
                            .As<std::vector<Chest>>();
    EXPECT_EQ(Json::From(chests).Write(), R"([{"ID":7,"Odds":2.0,"Size":1,"Name":null,"Cards":[]},)"
                                          R"({"ID":8,"Odds":0.0,"Size":1,"Name":"","Cards":[3]}])");
    // Items are counted from one in the message, so "item 2" is the chest at index 1.
    EXPECT_THAT([] { Json::Parse(R"([{}, {"Size": "Huge"}])").As<std::vector<Chest>>(); },
                ThrowsMessage<JsonError>(HasSubstr("item 2: Size: expected")));
    EXPECT_THROW(Json::Parse("{}").As<std::vector<Chest>>(), JsonError);
    EXPECT_THROW(Json::Parse("[1]").As<std::vector<Chest>>(), JsonError);
}

} // namespace
} // namespace engine
