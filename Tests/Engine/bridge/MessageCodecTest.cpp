/*
 * Checks the JSON envelope that carries a method name and its params over the bridge, in both
 * directions, and the Value type those params are made of. Encoding is compared as exact text, so
 * key order and spacing count; decoding is checked by the type and content of the values it gives.
 * Bad input is reported through results, an empty string or false with an error text. The last
 * tests fix how a Value converts when it is read as another type.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "Engine/bridge/Bridge.h"

namespace engine {
namespace {

TEST(MessageCodec, EnvelopeIsCompactAndLeavesOutEmptyParams) {
    EXPECT_EQ(encodeMessage("rate", {}), R"({"calling_method_name":"rate"})");
    EXPECT_EQ(encodeMessage("showInterstitial", {{"interstitialAds", 2}}),
              R"({"calling_method_name":"showInterstitial","calling_method_params":{"interstitialAds":2}})");
}

TEST(MessageCodec, EveryKindOfValueIsWritten) {
    // Keys are written in sorted order, not in the order given here, so "big" comes first. Unlike
    // empty params as a whole, an empty list or a null inside them is still written.
    const ValueMap params = {
        {"enable", true},
        {"count", -3},
        {"big", int64_t(1) << 40},
        {"ratio", 0.5},
        {"text", "day 12"},
        {"list", ValueVector{1, false, "x"}},
        {"nested", ValueMap{{"a", ValueVector{}}}},
        {"nothing", Value()},
    };
    EXPECT_EQ(encodeMessage("m", params),
              R"({"calling_method_name":"m","calling_method_params":{"big":1099511627776,"count":-3,)"
              R"("enable":true,"list":[1,false,"x"],"nested":{"a":[]},"nothing":null,"ratio":0.5,"text":"day 12"}})");
}

TEST(MessageCodec, NonAsciiIsEscaped) {
    const std::string json = encodeMessage("sendHighscore", {{"name", "Zoë ☀ 𝄞"}});
    EXPECT_EQ(
        json,
        R"({"calling_method_name":"sendHighscore","calling_method_params":{"name":"Zo\u00EB \u2600 \uD834\uDD1E"}})");
    // Reading as unsigned char matters: as signed char a byte from 0x80 up would be negative and
    // pass.
    for (unsigned char c : json) EXPECT_LT(c, 0x80);
}

TEST(MessageCodec, TextThatIsNotUtf8NeverGoesOutAsGarbage) {
    // A name that can't be written voids the whole message, whereas a bad string among the params
    // becomes null and the rest still goes out. The byte 0xff never occurs in UTF-8, and 0xc3
    // starts a sequence that is cut short.
    EXPECT_EQ(encodeMessage("\xff", {}), "");
    EXPECT_EQ(encodeMessage("m", {{"s", "bad\xc3"}}),
              R"({"calling_method_name":"m","calling_method_params":{"s":null}})");
}

TEST(MessageCodec, RepliesAreConvertedToValues) {
    Message message;
    std::string error;
    ASSERT_TRUE(decodeMessage(R"({"calling_method_name":"updateBannersAvailability","calling_method_params":)"
                              R"({"bannersAvailability":[true,false,true],"n":7,"r":2.5,"s":"\u00e9","o":{"k":null}}})",
                              message, error));
    EXPECT_EQ(message.name, "updateBannersAvailability");
    const ValueMap& params = message.params.asValueMap();
    EXPECT_EQ(params.at("bannersAvailability"), Value(ValueVector{true, false, true}));
    // A number without a fraction has to arrive as an integer, since Value counts 1 and 1.0 as
    // different.
    EXPECT_EQ(params.at("n").getType(), Value::Type::Integer);
    EXPECT_EQ(params.at("n").asInt(), 7);
    EXPECT_EQ(params.at("r").getType(), Value::Type::Double);
    EXPECT_EQ(params.at("s").asString(), "é");
    EXPECT_TRUE(params.at("o").asValueMap().at("k").isNull());
}

TEST(MessageCodec, ReplyWithoutParamsHasANullValue) {
    Message message;
    std::string error;
    ASSERT_TRUE(decodeMessage(R"({"calling_method_name":"moreAppsLoadFailed"})", message, error));
    EXPECT_TRUE(message.params.isNull());
}

TEST(MessageCodec, MalformedRepliesAreRefused) {
    // Besides text that doesn't parse, the list has valid JSON of the wrong shape: a name that is
    // missing, empty or a number, and a root that is an array or a string.
    for (const char* text : {"", "{", "not json", R"({"calling_method_params":{}})", R"({"calling_method_name":""})",
                             R"({"calling_method_name":5})", R"(["calling_method_name"])", "\"x\""}) {
        Message message;
        std::string error;
        EXPECT_FALSE(decodeMessage(text, message, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// Value is what crosses the bridge; its loose conversions are what callbacks read params with.
TEST(Value, LooseConversions) {
    // The less obvious rows: the text "false" is false although it isn't empty, 2.75 loses its
    // fraction as an int, and a list reads as false, zero and empty text even with an element in
    // it.
    const struct {
        Value value;
        bool b;
        int i;
        double d;
        std::string s;
    } cases[] = {
        {Value(), false, 0, 0, ""},      {true, true, 1, 1, "true"},        {0, false, 0, 0, "0"},
        {-12, true, -12, -12, "-12"},    {2.75, true, 2, 2.75, "2.75"},     {"42", true, 42, 42, "42"},
        {"false", false, 0, 0, "false"}, {ValueVector{1}, false, 0, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.asBool(), c.b) << c.s;
        EXPECT_EQ(c.value.asInt(), c.i) << c.s;
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.d) << c.s;
        EXPECT_EQ(c.value.asString(), c.s) << c.s;
    }
}

TEST(Value, OutOfRangeNumbersSaturateRatherThanWrap) {
    // The low 32 bits of 2 to the 40th are all zero, so plain truncation would give 0 instead of
    // the maximum.
    EXPECT_EQ(Value(int64_t(1) << 40).asInt(), INT_MAX);
    EXPECT_EQ(Value(-1e300).asInt(), INT_MIN);
    EXPECT_EQ(Value(1e300).asInt64(), INT64_MAX);
    // NaN lies on neither side of the range, and converting it to int directly is undefined in
    // C++, so it needs a case of its own.
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
}

TEST(Value, EqualityLooksInsideContainers) {
    EXPECT_EQ(Value(ValueMap{{"a", ValueVector{1, "b"}}}), Value(ValueMap{{"a", ValueVector{1, "b"}}}));
    EXPECT_FALSE(Value(ValueMap{{"a", 1}}) == Value(ValueMap{{"a", 2}}));
    EXPECT_FALSE(Value(1) == Value(1.0));
    // Asking for the wrong kind of container gives an empty one, so callers can look things up
    // without checking the type first.
    EXPECT_TRUE(Value(5).asValueVector().empty());
    EXPECT_TRUE(Value("x").asValueMap().empty());
}

}  // namespace
}  // namespace engine
