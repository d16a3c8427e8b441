/*
 * Loads probe components from JSON, pushes values into them and checks what each received and
 * handed on through its links. Index probes compute a value from the raw one and can pass on
 * either; toggle probes deal in booleans. Pushed empties the record it reads, so a later
 * expectation sees just the newer pushes.
 */
#include "binding/probes.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using BindingCoreTest = ProbeTest;

// Division comes first, then the wrap, then the addition: 47 gives 4, then 1, then 2. Division
// drops the fraction, and a zero divisor or modulus skips its step. computedRemaps turns 5 into
// its first position, 0, and lets an absent 7 through.
TEST_F(BindingCoreTest, APushIsDividedWrappedShiftedAndRemapped) {
    const struct {
        const char* fields;
        int pushed, shown;
    } cases[] = {{R"("sharedSetting": {"divide": 10, "mod": 3, "add": 1})", 47, 2},
                 {R"("sharedSetting": {"divide": 2})", -7, -3},
                 {R"("sharedSetting": {"divide": 0, "mod": 0, "add": 4})", 9, 13},
                 {R"("sharedSetting": {"mod": 1, "add": 4})", 9, 4},
                 {R"("computedRemaps": [5, 9, 5])", 5, 0},
                 {R"("computedRemaps": [5, 9, 5])", 7, 7}};
    for (const auto& [fields, pushed, shown] : cases) {
        const auto probe = Load(fmt::format(R"({{"name": "A", "components": {{"IndexProbe": {{{}}}}}}})", fields))
                               ->GetComponent<IndexProbe>();
        probe->OnChanged(pushed);
        EXPECT_THAT(probe->seen, ElementsAre(shown)) << fields;
    }
}

TEST_F(BindingCoreTest, LinksGetTheRawValueTheComputedOneOrASecondIndex) {
    Load(R"({"name": "A", "components": {"IndexProbe": {"sharedSetting": {"add": 1, "others": ["Raw"],
                 "othersComputed": ["Computed"], "othersComputedIndex2": ["Second"]}}},
             "children": [{"name": "Raw", "components": {"IndexProbe": {}}},
                          {"name": "Computed", "components": {"IndexProbe": {}}},
                          {"name": "Second", "components": {"IndexProbe": {}}}]})");
    Find<IndexProbe>("A")->OnChanged(4);
    EXPECT_THAT(Pushed("Raw"), ElementsAre(4));
    EXPECT_THAT(Pushed("Computed"), ElementsAre(5));
    EXPECT_THAT(Pushed("Second"), ElementsAre(0));
    // The second-index link stores 4 + 1 = 5 here, while the push that the target sees is 0.
    EXPECT_EQ(Find<IndexProbe>("Second")->sharedSetting.index2, 5);

    Find<IndexProbe>("A")->SetIgnore(true);
    Find<IndexProbe>("A")->OnChanged(9);
    EXPECT_THAT(Pushed("Raw"), IsEmpty());
}

TEST_F(BindingCoreTest, EveryPushButTheFirstIsReplayedOnEnable) {
    const auto node = Load(R"({"name": "A", "components": {"IndexProbe": {}}})");
    const auto probe = Find<IndexProbe>();
    probe->reloadOnEnable = true;
    for (const int value : {3, 4}) {
        probe->OnChanged(value);
        ShowAgain(node);
    }
    // After the first push the replay still gives 0; the second push is replayed with its own
    // value, 4.
    EXPECT_THAT(Pushed(), ElementsAre(3, 0, 4, 4));
}

TEST_F(BindingCoreTest, AToggleForwardsTheRawValueEvenWhenReversedOrDisabled) {
    Load(R"({"name": "A", "components": {"ToggleProbe": {"reverse": true, "others": [null, "B"]}},
             "children": [{"name": "B", "components": {"ToggleProbe": {}}}]})");
    const auto toggle = Find<ToggleProbe>("A");
    toggle->OnChanged(false);
    toggle->disable = true;
    // A nonzero number counts as true. B gets it although A is disabled, and the null link is
    // passed over.
    toggle->OnChanged(-1);
    EXPECT_THAT(Toggled("A"), ElementsAre(true));
    EXPECT_THAT(Toggled("B"), ElementsAre(false, true));
}

TEST_F(BindingCoreTest, AToggleReplaysItsSceneValueOnEnableAndFeedsItsSiblingsOneWay) {
    const auto node = Load(R"({"name": "A", "components": {"ToggleProbe": {"reloadOnEnable": true, "toggle": true},
        "ToggleProbe#2": {"others": ["."]}}})");
    const auto toggles = node->GetComponents<ToggleProbe>();
    ASSERT_EQ(toggles.size(), 2u);
    toggles[0]->OnChanged(false);
    ShowAgain(node);
    EXPECT_THAT(std::exchange(toggles[0]->seen, {}), ElementsAre(true, false, true)) << "nothing stores a push";

    // LoadOther on the first toggle drops the second one's link back to it, so a push cannot
    // circle between them.
    toggles[0]->LoadOther();
    EXPECT_THAT(toggles[1]->others, IsEmpty());
    toggles[0]->OnChanged(true);
    toggles[1]->OnChanged(false);
    EXPECT_THAT(toggles[0]->seen, ElementsAre(true));
    EXPECT_THAT(toggles[1]->seen, ElementsAre(true, false));
}

}  // namespace
}  // namespace Orvik
