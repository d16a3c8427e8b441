/*
 * Builds the inspector attributes directly and reads back what they hold, without drawing an
 * inspector. The first test covers how enumerations are resolved from a kind, a name or a type,
 * and what an empty reference leaves behind. The second covers how the constructor forms of
 * conditions and buttons fill the same fields, and which defaults apply.
 */
#include "devtools/attributes/button_attributes.h"
#include "devtools/attributes/condition_attributes.h"
#include "devtools/attributes/enum_attributes.h"
#include "devtools/attributes/label_attributes.h"
#include "devtools/attributes/layout_attributes.h"
#include "game/flow/game_events.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

using ::testing::ElementsAre;

class AttributesTest : public FrameworkTest {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(AttributesTest, EnumerationsAreFoundByNameOrKindAndNoneNamesNothing) {
    // Every reference keeps its place in the list, so the empty name and NONE give empty entries
    // at 1 and 2 rather than a shorter list.
    const IndexAsEnumAttribute byKind({BuiltInEnumType::GameMainEvent, "", BuiltInEnumType::NONE}, true, 3);
    ASSERT_EQ(byKind.EnumList.size(), 3);
    ASSERT_TRUE(byKind.EnumList[0]);
    EXPECT_EQ(byKind.EnumList[0]->Names.front(), "StartGame");
    EXPECT_FALSE(byKind.EnumList[1]);
    EXPECT_FALSE(byKind.EnumList[2]);
    EXPECT_TRUE(byKind.Disable);
    EXPECT_EQ(byKind.LabelColor, 3);

    // These take a colour but keep none.
    const IndexAsEnumMultipleNameAttribute numbered({1, 2}, {"Level", "Stage"}, {2, 3}, "mode", 5);
    EXPECT_EQ(numbered.LabelColor, -1);
    ASSERT_EQ(numbered.EnumList.size(), 2);
    // The counts {2, 3} belong to the names by position, so "Stage" gets three numbered names,
    // starting from 0.
    EXPECT_THAT(numbered.EnumList[1].Names, ElementsAre("Stage0", "Stage1", "Stage2"));
    const IndexAsEnumFlagConditionAttribute flags({1}, {"GameActionEvent"}, "kind", 7);
    EXPECT_EQ(flags.LabelColor, -1);
    EXPECT_EQ(flags.EnumList.at(0).Names.at(1), "Pause");

    // The lists run in parallel: entry 1 joins property "b", label "B" and width 20.
    const ListPointNameAttribute grid({1, 2}, {"a", "b"}, {"A", "B"}, {10, 20}, ListPointType::ColorMap, 3, 4,
                                      {"", "GameMainEvent"});
    EXPECT_EQ(grid.ListPointType(), ListPointType::ColorMap);
    // An empty name leaves no entry here, unlike in the list by kind above, so positions in
    // EnumLists need not match those of the names passed in.
    EXPECT_EQ(grid.EnumLists.size(), 1);
    EXPECT_EQ(grid.Data.at(1).PropertyName, "b");
    EXPECT_EQ(grid.Data.at(1).LabelWidth, 20);
    EXPECT_FALSE(grid.Data.at(1).Disable);

    const DisablePropertyAttribute disable(TypeOf<GameMainEvent>(), "state", {3});
    // Names and Values run side by side, so one index gives both the name "Win" and its value 3.
    EXPECT_EQ(disable.Names.at(3), "Win");
    EXPECT_EQ(disable.Values.at(3), 3);
}

TEST_F(AttributesTest, ConditionsAndButtonsKeepWhatTheyWereGiven) {
    // A single value is stored as a list of one, the same field that holds several.
    const ConditionalFieldAttribute single("WanderAround", std::any(true), /*reverse=*/true);
    EXPECT_EQ(single.CompareValues.size(), 1);
    EXPECT_TRUE(single.Reverse);
    EXPECT_FALSE(single.Enable);

    const MyButtonAttribute one("Play");
    EXPECT_THAT(one.ButtonNames(), ElementsAre("Play"));
    const MyButtonStringAttribute three("Load", "Save", "Play");
    EXPECT_THAT(three.MethodNames(), ElementsAre("Load", "Save", "Play"));
    // With two lists the first holds the methods and the second the captions; given one name
    // alone, as in "Play" above, the caption is that name.
    const MyButtonFloatAttribute named(std::vector<std::string>{"SetValue"}, std::vector<std::string>{"Set"});
    EXPECT_THAT(named.ButtonNames(), ElementsAre("Set"));
    const MyButtonIntAttribute withEnum(ButtonInspectorList("Jump"), BuiltInEnumType::GameMainEvent);
    EXPECT_TRUE(withEnum.enumList);
    const MyButtonRangeAttribute range(1, 5, ButtonInspectorList("PlayLevel"));
    EXPECT_EQ(range.To, 5);
    EXPECT_TRUE(range.Colors.empty());

    const EnumMaskAttribute mask;
    EXPECT_TRUE(mask.alwaysFoldOut);
    EXPECT_EQ(mask.layout, EnumMaskLayout::Vertical);
    // A null name gives no enumeration, while a known one is looked up on construction.
    EXPECT_FALSE(DivideData(1, "value", nullptr).EnumList);
    EXPECT_TRUE(DivideData(1, "value", "GameMainEvent").EnumList);
}

}  // namespace
}  // namespace Orvik
