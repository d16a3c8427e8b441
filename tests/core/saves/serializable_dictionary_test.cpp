/*
 * Checks saved dictionaries through their subscribers, their lookups and totals, and their JSON
 * form. Each test builds its own maps and drives them directly, so no state passes from one test
 * to the next. The expected lists also fix the order of notifications and of stored entries.
 */
#include "core/saves/serializable_dictionary.h"

#include "support/engine/world_test.h"

namespace Orvik {
namespace {

using ::testing::ElementsAre;
using SerializableDictionaryTest = WorldTest;

TEST_F(SerializableDictionaryTest, OnlyNumberMapsKeepQuietAboutAnUnchangedValue) {
    IntegerSerializableDictionary counts;
    BooleanSerializableDictionary flags;
    std::vector<int> published;
    counts.DataUpdated.Subscribe([&](int key) { published.push_back(key); });
    flags.DataUpdated.Subscribe([&](int key) { published.push_back(key); });

    for (int round = 0; round < 2; ++round) {
        counts.Set(1, 5);
        flags.Set(2, true);
    }
    counts.ClearDict();

    // Key 1 is published once, because the second round writes the same 5, while the boolean map
    // publishes key 2 in both rounds. ClearDict adds no entry, and an emptied map answers 0 for a
    // lookup and -1 for Max.
    EXPECT_THAT(published, ElementsAre(1, 2, 2));
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts.Max(), -1);
}

TEST_F(SerializableDictionaryTest, ACurrentValueIsAnnouncedWhenItChangesAndAFloatOneOnlyMovesBeyondItsTolerance) {
    IntegerSerializableDictionary counts;
    std::vector<int> announced;
    counts.CurrentUpdated.Subscribe([&](int value) { announced.push_back(value); });
    for (const int value : {3, 3, 0}) counts.SetCurrent(value);
    EXPECT_THAT(announced, ElementsAre(3, 0));

    FloatSerializableDictionary weights;
    weights.Set(1, 0.5f);
    weights.Set(4, 2.25f);
    EXPECT_EQ(weights.CountValue(), 2.75f);
    // Each step starts from the value the last one kept: 1.0005 is 0.0005 away from 1 and is
    // dropped, 1.002 is 0.002 away and is stored.
    for (const auto& [value, kept] : {std::pair{1.0f, 1.0f}, {1.0005f, 1.0f}, {1.002f, 1.002f}}) {
        weights.SetCurrent(value);
        EXPECT_EQ(weights.Current(), kept) << value;
    }
}

TEST_F(SerializableDictionaryTest, IsSavedAsParallelLists) {
    IntegerSerializableDictionary counts(5, 3);
    counts.Set(7, 1);
    // Key 2 is absent, so Add starts from the 3 given to the constructor and stores 4.
    counts.Add(2, 1);
    LongSerializableDictionary ticks;
    ticks.Set(1, 9);

    EXPECT_EQ(ToJson(counts), R"({"keys":[7,2],"items":[1,4]})");
    EXPECT_EQ(ToJson(ticks), R"({"keys":[1],"defaultValue":0,"items":[9]})");
    EXPECT_EQ(counts.Clone()[2], 4);
    EXPECT_EQ(counts.Clone()[99], 0);
}

TEST_F(SerializableDictionaryTest, ListsOfDifferentLengthsAreCutToTheShorter) {
    for (const char* json : {R"({"keys":[1,2,3],"items":[10]})", R"({"keys":[1],"items":[10,20]})"}) {
        auto map = *FromJson<IntegerSerializableDictionary>(json);
        EXPECT_FALSE(map.Exist(2));
        // Appending after the load shows that a surplus item is gone: had the 20 stayed, 30 would
        // not be second.
        map.Set(3, 30);
        EXPECT_EQ(ToJson(map), R"({"keys":[1,3],"items":[10,30]})");
    }
}

TEST_F(SerializableDictionaryTest, ASumBeyondTheRangeRaises) {
    IntegerSerializableDictionary map;
    map.Set(0, std::numeric_limits<int>::max());
    map.Set(1, 1);
    EXPECT_THROW(map.Sum(), std::overflow_error);
}

}  // namespace
}  // namespace Orvik
