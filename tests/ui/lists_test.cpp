/*
 * Checks that long lists are served by a few recycled views, and that level lists, maps and scroll
 * aids follow their data. Some tests load whole scenes and tap them, while others build a small
 * list with MakeList and read it directly. In both cases the content position decides which
 * indexes have views, and Window reports those. Since views are updated as frames run, tests that
 * move the content by hand run frames before they look.
 */
#include "core/saves/reactive_player_data.h"
#include "engine/ui/inspect.h"
#include "ui/lists/level_select.h"
#include "ui/lists/scroll_aids.h"
#include "ui/shell_test.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class ListsTest : public FrameworkTest {
protected:
    /// The indexes that have a view, ascending.
    static std::vector<int> Window(const Ref<BaseReactiveScrollRect>& list) {
        std::vector<int> indexes;
        for (const auto& item : list->activeItems) indexes.push_back(item->Index());
        // Recycled views need not stand in index order, so the indexes are sorted before they are
        // compared.
        std::ranges::sort(indexes);
        return indexes;
    }

    /// Five views over fifty cells of 100, from the bottom up.
    Ref<InfinitiveScrollRectBase> MakeList(std::string_view fields = "") {
        constexpr std::string_view kList = R"({"name": "List", "size": [100, 500], "components": {
            "ScrollView": {"content": "Content", "movementType": "Unrestricted"},
            "InfinitiveScrollRectBase": {FIELDS "content": "Content", "items": {"prefabs": ["prefab:lists/row", "prefab:lists/gold_row"]}}},
            "children": [{"name": "Content", "anchor": "bottom"}]})";
        std::string json(kList);
        // The number 6 is the length of "FIELDS". The inserted text lands in front of another
        // member, so it must be empty or end with a comma.
        return Load(json.replace(json.find("FIELDS"), 6, fields))->GetComponent<InfinitiveScrollRectBase>();
    }

    void Picture(const std::string& name) { Shot(std::filesystem::path(testing::TempDir()) / (name + ".png")); }
};

TEST_F(ListsTest, TenThousandItemsScrollThroughAHandfulOfViews) {
    Boot();
    Scenes::Load("long_lists.json");
    const auto rows = Find<InfinitiveScrollRectBase>("Rows");
    const auto grid = Find<InfinitiveScrollRectBase>("Grid");
    std::vector<int> clicked;
    for (const auto& list : {rows, grid}) {
        // Both lists write to the same vector, so its order is the order of the taps: two on the
        // rows, then two on the grid.
        list->onItemClick.Subscribe([&](const Ref<RxScrollItemBase>& item) { clicked.push_back(item->Index()); });
    }
    const auto tapCorners = [&](const std::string& picture) {
        RunSeconds(1.5f);
        Picture(picture);
        // Drops clicks from earlier steps, including any that the drags may have caused.
        clicked.clear();
        for (const Vec2& point : {Vec2(270, 880), Vec2(270, 540), Vec2(120, 420), Vec2(120, 80)}) Tap(point);
        return clicked;
    };
    EXPECT_THAT(tapCorners("lists_top"), ElementsAre(0, 4, 0, 12));

    rows->IndicateIndex(5000);
    grid->IndicateIndex(5000);
    // The grid's numbers fit three items to a row: 5000 belongs to the row that starts with 4998,
    // and four rows further down comes 5010.
    EXPECT_THAT(tapCorners("lists_middle"), ElementsAre(5000, 5004, 4998, 5010));
    EXPECT_THAT(Ui::VisibleTexts(), IsSupersetOf({"5000", "5004", "4998", "5012"}));

    rows->IndicateIndex(9992);
    grid->IndicateIndex(9976);
    // Y grows upwards, so both drags pull the content up, towards the last items.
    Drag({270, 540}, {270, 900});
    Drag({270, 80}, {270, 440});
    RunSeconds(1);
    EXPECT_THAT(tapCorners("lists_end"), ElementsAre(9995, 9999, 9987, 9999));
    EXPECT_EQ(Window(grid).back(), 9999);
    // Seven rows of three views serve all ten thousand items.
    EXPECT_EQ(grid->content->ChildCount(), 21);
    EXPECT_LE(rows->content->ChildCount(), 8);
}

TEST_F(ListsTest, TheWindowFollowsTheContentAndStopsAtTheLastItem) {
    const auto list = MakeList();
    EXPECT_EQ(list->TotalSize(), 5000);
    // An offset of 250 is two and a half cells and still starts at 2, while 251 starts at 3. Far
    // offsets are held to the ends: with fifty items and five views the last window starts at 45,
    // and content pulled below the start gives 0.
    for (const auto [y, first] : {std::pair(-250, 2), {-251, 3}, {-9000, 45}, {300, 0}}) {
        list->content->SetAnchoredPosition(Vec2(0, y));
        RunFrames();
        EXPECT_THAT(Window(list), ElementsAre(first, first + 1, first + 2, first + 3, first + 4)) << y;
    }
    list->IndicateIndex(48);
    // Item 48 cannot come first without leaving empty views behind it, so the window stops at 45.
    EXPECT_EQ(Window(list).front(), 45);
    list->TweenTo(20);
    RunSeconds(4);
    EXPECT_EQ(Window(list).front(), 20);
}

TEST_F(ListsTest, MarginsEnlargedRowsGapsAndExchangesMoveTheItems) {
    // Without options item i lies at 100 * i. With three in a row, item 5 is the third of the
    // second row. Slot 2 enlarged to 200 has its middle at 200 + 50 and pushes item 3 to 300 +
    // 100. Item 2 gets the extra 30 set at 1 but not the 7 set at 3, and item 4 takes the place of
    // item 1. The reversed cases count back from the total length: 5000 + 3 + 4 vertically and
    // 5000 + 1 + 2 horizontally.
    const std::tuple<std::string_view, int, Vec2> cases[] = {
        {R"("itemInRow": 3,)", 5, {100, 100}},
        {R"("indicateSlots": [2], "indicateSize": [100, 200],)", 2, {0, 250}},
        {R"("indicateSlots": [2], "indicateSize": [100, 200],)", 3, {0, 400}},
        {R"("sumUpPositions": [[1, 30], [3, 7]],)", 2, {0, 230}},
        {R"("exchangePositions": [[1, 4]],)", 4, {0, 100}},
        {R"("reverse": true, "padding": [1, 2, 3, 4],)", 1, {0, 5007 - 103}},
        {R"("isHorizontal": true, "padding": [1, 2, 3, 4],)", 1, {102, 0}},
        {R"("isHorizontal": true, "reverse": true, "padding": [1, 2, 3, 4],)", 1, {5003 - 98, 0}},
    };
    for (const auto& [fields, index, position] : cases) {
        EXPECT_EQ(MakeList(fields)->GetItemAnchorPos(index), position) << fields;
    }
}

TEST_F(ListsTest, FillingAgainKeepsTemplatesApartAndShowsNothingPastTheEnd) {
    const auto list = MakeList(R"("rules": [[0, 1]],)");
    std::vector<std::string> shown;
    const auto note = [&](RxScrollItemBase& item, int index) {
        shown.push_back(fmt::format("{} {}", index, item.GetNode().name.starts_with("Gold")));
    };
    // The new rule gives template 1 to index 2, where the first filling gave it to index 0. A view
    // reused without regard to its template would show up as a wrong flag in the notes.
    list->Populate(3, note, BaseReactiveScrollRect::Rules{{2, 1}});
    RunFrames(3);

    // An exact match also proves that the callback ran once per item, although three frames have
    // passed.
    EXPECT_THAT(shown, ElementsAre("0 false", "1 false", "2 true"));
    EXPECT_EQ(Count(list->content->GetComponentsInChildren<RxScrollItemBase>()), 3);
}

TEST_F(ListsTest, LevelSelectShowsItsStatesAndStartsOnlyAnOpenLevel) {
    Boot();
    // The player data is set before the scene loads, so the selector finds it when it first fills
    // its list.
    PlayerData().days = 4;
    PlayerData().levelProgress.Set(0, 3);
    PlayerData().levelProgress.Set(1, 1);
    Scenes::Load("level_select.json");
    const auto states = [] {
        // OnShow makes the selector take in the current player data, so the same lambda can be
        // used again after a change.
        Find<DependencyLevelSelector>()->OnShow();
        std::vector<int> all;
        for (int slot = 0; slot < 6; ++slot)
            all.push_back(Find<BaseReactiveScrollRect>("Levels")->activeItems[slot]->state);
        return all;
    };
    EXPECT_THAT(states(), ElementsAre(6, 6, 2, 26, 33, 1));
    RunFrames(2);
    Picture("level_select");
    PlayerData().levelProgress.Set(3, 2);
    // Progress on level 3 changes the state of slots 3 and 4 and leaves the other four as they
    // were.
    EXPECT_THAT(states(), ElementsAre(6, 6, 2, 14, 49, 1));

    Tap({110, 750});
    // The first tap must leave the current level at 0; the second one, on another slot, moves it
    // to 2.
    EXPECT_EQ(PlayerData().CurrentLevel(), 0);
    Tap({325, 865});
    EXPECT_EQ(PlayerData().CurrentLevel(), 2);
}

TEST_F(ListsTest, AMapScrollsToItsLevelsAndJoinsThemWithLines) {
    Scenes::Load("level_select.json");
    const auto map = Find<ScrollRectLevelSelectPreposition>();
    RunFrames(2);
    EXPECT_EQ(map->lineParent->GetComponentsInChildren<Component>().size(), 5 * 2);

    map->TweenTo(3);
    RunSeconds(2);
    EXPECT_EQ(map->content->AnchoredPosition(), Vec2(0, -910));
    // The tween is given two seconds to finish, and then the window must surround level 3 instead
    // of starting with it.
    EXPECT_THAT(Window(map), ElementsAre(2, 3, 4, 5, 6, 7));
    map->IndicateIndex(0);
    EXPECT_EQ(Window(map).front(), 0);
}

TEST_F(ListsTest, TheAidsFocusAChildAndSayWhereThereIsMore) {
    Load(R"([{"name": "View", "size": [100, 100], "components": {
          "ScrollView": {"content": "Content", "vertical": false},
          "ScrollNavigatorActive": {"before": "../Before", "after": "../After", "beforeValue": 0.01, "afterValue": 0.99}},
          "children": [{"name": "Content", "size": [300, 100]}]},
        {"name": "Before", "components": {"PlainToggle": {}}}, {"name": "After", "components": {"PlainToggle": {}}},
        {"name": "Column", "size": [100, 300], "components": {"ScrollFocusScript": {"content": ".", "offset": 10}},
         "children": [{"components": {"LayoutElement": {"ignoreLayout": true}}}, {"position": [0, -100]}, {"position": [0, -500]}]}])");
    // At the start there is more after the view but nothing before it, and at the end it is the
    // other way round.
    for (const float end : {0.0f, 1.0f}) {
        Find<ScrollView>()->SetHorizontalNormalizedPosition(end);
        RunFrames();
        EXPECT_EQ(Find<ToggleScript>("Before")->CurrentValue(), end == 1);
        EXPECT_EQ(Find<ToggleScript>("After")->CurrentValue(), end == 0);
    }
    // The child that ignores the layout is not counted, so 1 already means the last one. The index
    // 7 is past the end and gives the same 210.
    for (const auto [child, y] : {std::pair(1, 210), {7, 210}, {0, 0}}) {
        Find<ScrollFocusScript>()->OnChanged(child);
        EXPECT_EQ(NodeNamed("Column")->AnchoredPosition().y, y);
    }
}

}  // namespace
}  // namespace Orvik
