/*
 * Checks reading, writing and copying of reflected records, and the names of enumerators. Ledger
 * gathers the kinds of member that need care: a base class, a reactive value, optional and shared
 * records, a vector of bool and a name ending in an underscore. The tests turn it into text and
 * back, or overwrite it in place, and compare the result.
 */
#include <nlohmann/json.hpp>

#include "support/engine/world_test.h"

namespace Engine {
namespace {

// Right is 5, and so is Corner (1 | 4), which makes them two names for one value. The underscore
// lets a keyword serve as a name and is dropped in text.
ENGINE_ENUM(Side, None = -1, Top = 1, Left = 1 << 2, Right, Corner = Top | Left, default_ = 9);

struct Stamp {
    std::int64_t tick = 0;

    ENGINE_RECORD(Stamp, (tick))
};

struct Ledger : Stamp {
    Reactive<int> gold{5};
    Side side = Side::Top;
    float rate = 0.1f;
    std::vector<bool> checks;
    std::optional<Stamp> last;
    std::shared_ptr<Stamp> shared;
    std::string auto_;

    // Members are written in this order, after those of the base.
    ENGINE_TYPE(Ledger, Stamp, (gold, side, rate, checks, last, shared, auto_))
};

ENGINE_REGISTER(Stamp, Ledger);

using Records = WorldTest;

TEST_F(Records, AreWrittenBaseFirstAndComeBackExactly) {
    const std::string json =
        R"({"tick":638999999999999999,"gold":{"value":-7},"side":4,"rate":0.1,"checks":[true,false],)"
        R"("last":{"tick":1},"shared":null,"auto":"a\"é"})";
    EXPECT_EQ(ToJson(*FromJson<Ledger>(json)), json);
}

TEST(JsonStrings, AreQuotedAsTheJsonLibraryQuotesThem) {
    for (const std::string& text :
         std::vector<std::string>{"", "plain words", R"({"a":"b\\c"})", "tab\tnew\nline\x01\x7f",
                                  "caf\xc3\xa9 \xe2\x9c\x93", "bad \xff\xc3 end", std::string("nul\0in", 6)}) {
        // Starting with a bracket shows that the function appends and doesn't overwrite.
        std::string quoted = "[";
        AppendJsonString(quoted, text);
        EXPECT_EQ(quoted, "[" + nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
            << text;
    }
}

TEST_F(Records, OverwritingKeepsAbsentMembersReplacesArraysAndTellsSubscribers) {
    Ledger ledger;
    ledger.checks = {true, true};
    int gold = 0;
    ledger.gold.Subscribe([&](int value) { gold = value; });

    ASSERT_TRUE(
        OverwriteFromJson(ledger, R"({"checks": [false], "gold": {"value": 1e99}, "fromTheFuture": 1, "rate": null})"));
    // The array is replaced as a whole, not merged, so one entry is left of two.
    EXPECT_EQ(ledger.checks, std::vector{false});
    // A null for a plain number is passed over like an absent member.
    EXPECT_EQ(ledger.rate, 0.1f);
    // 1e99 doesn't fit an int and is held at the largest one; the subscriber hears of it as of any
    // other change.
    EXPECT_EQ(gold, std::numeric_limits<int>::max());
}

TEST_F(Records, ABadTextChangesNothing) {
    const std::string before = ToJson(Ledger());
    // In two of the texts a good tick comes before the bad member, so writing members while still
    // reading would show up as tick 1. The last text is nested deeply enough to exhaust the stack
    // of a parser that recurses without a limit.
    for (const std::string& text :
         {std::string(), std::string("null"), std::string("[]"), std::string(R"({"tick": 1, "rate": "x"})"),
          std::string(R"({"tick": 1, "checks": [1]})"), std::string(R"({"tick": 1)"), std::string(100'000, '[')}) {
        Ledger ledger;
        EXPECT_FALSE(OverwriteFromJson(ledger, text)) << text.substr(0, 40);
        EXPECT_EQ(ToJson(ledger), before);
    }
}

TEST_F(Records, ADeepCopySharesNothing) {
    Ledger ledger;
    ledger.shared = std::make_shared<Stamp>(Stamp{3});
    const std::shared_ptr<Ledger> copy = DeepCopy(ledger);
    ledger.shared->tick = 4;
    ledger.gold.Set(6);
    EXPECT_EQ(copy->shared->tick, 3);
    EXPECT_EQ(copy->gold.Value(), 5);
    // The look-up yields a pointer into the object itself, not a copy.
    EXPECT_EQ(ValueOf(*copy).Field("gold").As<Reactive<int>>(), &copy->gold);
    // The type must match exactly: tick is a 64-bit integer, so asking for an int gives null.
    EXPECT_EQ(ValueOf(*copy).Field("tick").As<int>(), nullptr);
}

TEST(Enumerations, KnowTheirMembersByName) {
    for (const Side side : {Side::None, Side::Top, Side::Left, Side::Right, Side::default_}) {
        // Right shares its value with Corner, so whichever name is written, it reads back as the
        // same value.
        EXPECT_EQ(ParseEnum<Side>(EnumName(side)), side);
    }
    EXPECT_EQ(ParseEnum<Side>("Corner"), Side::Corner);
    EXPECT_EQ(EnumName(Side::default_), "default");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(static_cast<Side>(42)), "42");
    EXPECT_TRUE(IsEnumMember(Side::Corner));
    EXPECT_FALSE(IsEnumMember(static_cast<Side>(42)));
}

}  // namespace
}  // namespace Engine
