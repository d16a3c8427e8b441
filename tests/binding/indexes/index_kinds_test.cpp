/*
 * Stages one kind of index binding at a time from a JSON fragment, pushes integers into it and
 * reads back the resulting field, visibility or passed-on values. A case in ExpectCases names the
 * kind, its fields, the values pushed in order, and the target field with its JSON value at the
 * end. Tests that alter databases or the game configuration do so first, then reboot, and stage
 * their binding last. Some bindings get no push and follow session data, posted events or the save
 * data instead.
 */
#include "binding/indexes/state_bindings.h"
#include "binding/indexes/text_bindings.h"
#include "binding/kind_test.h"
#include "binding/kinds/string_text_binding.h"
#include "core/audio/short_hand.h"
#include "core/events/bus_records.h"
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_data.h"
#include "engine/scene/assets.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "game/flow/dummy_base_game_controller.h"
#include "game/flow/game_controller_settings.h"

namespace Orvik {
namespace {

using IndexKinds = KindTest;
using testing::ElementsAre;

const std::string kSprites = R"("target2": ".", "sprites": ["ui/card", "ui/panel", "ui/toast"])";
const std::string kColors = R"("colors": ["#FF0000", "#0000FF"])";
const std::string kMaterials = R"("materials": [{"grey": 1}, {"additive": true}])";

// A value without a picture leaves the last one standing, so 2, 3, -1 ends on the third. The field
// clamp wraps: 4 over three pictures is 1, ui/panel, and this wins over defaultOutOfRange. A
// database replaces the inline list.
TEST_F(IndexKinds, PicturesComeFromTheirTables) {
    const std::string fallback = R"(, "defaultOutOfRange": "ui/circle")";
    ExpectCases({
        {"IndexBindingSpriteChange", kSprites, {2, 3, -1}, "Image.sprite", R"("ui/toast")"},
        {"IndexBindingSpriteChange", kSprites + R"(, "clamp": true)", {4}, "Image.sprite", R"("ui/panel")"},
        {"IndexBindingSpriteChange", kSprites + fallback, {4}, "Image.sprite", R"("ui/circle")"},
        {"IndexBindingSpriteChange",
         kSprites + fallback + R"(, "clamp": true, "otherTargets": ["."])",
         {4},
         "SpriteRenderer.sprite",
         R"("ui/panel")"},
        {"IndexBindingSpriteChangeSimple",
         kSprites + R"(, "database": {"sprites": ["ui/inset"]})",
         {0},
         "Image.sprite",
         R"("ui/inset")"},
        {"IndexBindingSpriteChangeRawImage",
         R"("target": ".", "sprites": ["ui/card"])",
         {0},
         "RawImage.texture",
         R"("ui/card")"},
        {"IndexBindingAvatar", kSprites, {0}, "Image.sprite", R"("")"},
    });

    Stage("IndexBindingSpriteChange", kSprites + R"(, "others2": ["ui/inset"], "deactiveIfOutRange": true)");
    Push(-1);
    EXPECT_FALSE(Shown("Stage"));
    Push(0);
    EXPECT_TRUE(Shown("Stage"));
    // The first index stays 0; setting the second redraws at once from others2, without a push.
    binding.As<IndexBindingScript>()->SetIndex2(2);
    ExpectField("Image.sprite", R"("ui/inset")");
}

TEST_F(IndexKinds, PicturesComeFromTheRootsDatabases) {
    SetDatabase("GraphicAssetDatabase", R"({"spriteLists": [{"sprites": ["ui/card", "ui/panel"]}]})");
    SetDatabase("ProductSpriteDatabase", R"({"sprites": [{"quantity": "Gold", "index": 2, "sprite": "ui/toast"}]})");
    Reboot();

    // Nothing is pushed: the binding starts with the picture at 0 and follows session property 3
    // when it is set to 1.
    Stage("IndexBindingSpriteChangeSpriteList",
          R"("target2": ".", "updateSessionKey": 3, "bindTime": "AlwaysSubscribe")");
    ExpectField("Image.sprite", R"("ui/card")");
    ShortHand::GetSessionDataCustomProperty(3).Set(1);
    ExpectField("Image.sprite", R"("ui/panel")");

    // This lookup goes by quantity and index, not by place in the list: the row with index 2 is
    // the first one.
    Stage("IndexBindingProductSpriteDatabase",
          R"("target2": ".", "product": {"quantity": "Gold", "index": 2}, "bindTime": "OnEnable")");
    ExpectField("Image.sprite", R"("ui/toast")");
}

// The kinds differ beyond their lists. IndexBindingColorChange clamps -5 to the first colour and 9
// to the last; IndexBindingParticleMaterialChange wraps, 2 over two materials giving 0;
// IndexBindingMeshMaterialChange logs the value and keeps what it had, so 7 leaves the grey of
// index 0.
TEST_F(IndexKinds, ColoursAndMaterialsClampWrapOrStay) {
    const std::string particles = R"("particleSystem": ".", )";
    ExpectCases({
        {"IndexBindingColorChange", R"("tmpText": ".", )" + kColors, {-5}, "Label.color", R"("#FF0000")"},
        {"IndexBindingColorChange",
         R"("targetParticles": ["."], )" + kColors,
         {9},
         "ParticleSystem.startColor",
         R"("#0000FF")"},
        {"IndexBindingParticleColorChange", particles + kColors, {3}, "ParticleSystem.startColor", R"("#0000FF")"},
        {"IndexBindingParticleColorChange",
         particles + kColors + R"(, "clampMode": true)",
         {0, 3},
         "ParticleSystem.startColor",
         R"("#FF0000")"},
        {"IndexBindingParticleMaterialChange",
         particles + kMaterials,
         {2},
         "ParticleSystem.material",
         R"({"grey": 1})"},
        {"IndexBindingMaterialChange",
         R"("meshRenderer": ".", )" + kMaterials,
         {1, 2},
         "MeshRenderer.material",
         R"({"additive": true})"},
        {"IndexBindingMeshMaterialChange",
         R"("meshRenderer2": ".", )" + kMaterials,
         {0, 7},
         "MeshRenderer.material",
         R"({"grey": 1})"},
    });
    EXPECT_EQ(Log::CountOf("out range7"), 1);
}

TEST_F(IndexKinds, NumbersAndTimesAreWritten) {
    const std::string_view ranged = R"("range": [1, 4], "whenOutOfRange": "low", "whenOutOfRange2": ["a", "b"])";
    const std::string_view truncated = R"("builtInFormatType": "HHmmTruncateText")";
    // The addition precedes the multiplication: (5 + 1) * 10 = 60. For HHmm, 3725 is 3600 + 2 * 60
    // + 5, and 90061 is a day plus 3661. HHmmTruncateText drops seconds and zero parts, turning
    // 150 into 2m. The upper end of range [1, 4] is already outside: 4, 5 and 6 take a, b, a in
    // turn, and 0 takes whenOutOfRange.
    const std::tuple<std::string_view, int, std::string_view> cases[] = {
        {R"("multiple": 1)", 1234, "1234"},
        {R"("numberAdd": 1, "multiple": 10, "displayFormat": "x{0}")", 5, "x60"},
        {R"("toStringFormat": "N0")", -1234567, "-1,234,567"},
        {R"("toStringFormat": "#,##0.0")", 123456, "123,456.0"},
        {R"("toStringFormat": "D4")", -12, "-0012"},
        {R"("toStringFormat": "00")", 7, "07"},
        {R"("displayFormat": "<b>{0}</b>", "removeHtmlTag": true)", 3, "3"},
        {R"("hhmmFormat": true)", 75, "01:15"},
        {R"("builtInFormatType": "HHmm")", 3725, "01:02:05"},
        {R"("builtInFormatType": "HHmm")", 90061, "01 days 01:01:01"},
        {truncated, 7200, "2h"},
        {truncated, 150, "2m"},
        {truncated, 5400, "1h30m"},
        {ranged, 0, "low"},
        {ranged, 3, "3"},
        {ranged, 4, "a"},
        {ranged, 5, "b"},
        {ranged, 6, "a"},
        {R"("overwriteFormat": {"active": true, "retriever": {"dataEnum": "FrameworkSharedData", "adjust": 8}})", 3,
         "8/3"},
    };
    for (const auto& [fields, value, text] : cases) {
        Stage("IndexBindingTextChange", fmt::format(R"("textMesh": ".", {})", fields));
        Push(value);
        EXPECT_EQ(stage->GetComponent<Label>()->text, text) << fields;
    }

    // GetFormat derives the format from the label's present text: 250 becomes the placeholder and
    // the leading 1 stays.
    stage->GetComponent<Label>()->text = "1 of 250";
    binding.As<IndexBindingTextChange>()->GetFormat();
    ExpectField("IndexBindingTextChange.displayFormat", R"("1 of {0}")");
}

// A database displaces presetTexts altogether: index 1 would find b inline, yet misses in a
// database holding only z.
TEST_F(IndexKinds, PresetTextsAreLookedUp) {
    const std::string texts = R"("textMesh": ".", "presetTexts": ["a", "b", "c"])";
    ExpectCases({
        {"IndexBindingTextPreset", texts, {1}, "Label.text", R"("b")"},
        {"IndexBindingTextPreset", texts, {3}, "Label.text", R"("not found")"},
        {"IndexBindingTextPreset", texts + R"(, "database": {"texts": ["z"]})", {1}, "Label.text", R"("Not found")"},
    });
    EXPECT_EQ(Log::CountOf("not in range 3"), 1);
}

// Updates are picked by key, so the one for key 3 changes nothing. A format without a placeholder
// leaves the bare text, still in capitals, and two matching updates report it just once.
TEST_F(IndexKinds, APostedTextFindsItsLabelAndABadFormatIsReportedOnce) {
    Stage("OnEventTextUpdater", R"("key": 2, "displayFormat": "none", "upperCase": true)");
    for (const TextUpdateData& update : {TextUpdateData{2, "one"}, {2, "two"}, {3, "other"}}) {
        SubjectController::TextUpdater().Publish(update);
    }
    ExpectField("Label.text", R"("TWO")");
    EXPECT_EQ(Log::CountOf("DisplayFormat is not valid"), 1);
}

TEST_F(IndexKinds, TestsOfTheValueShowOrHideTheNode) {
    struct Rule {
        std::string_view kind;
        std::string_view fields;
        std::vector<int> on;
        std::vector<int> off;
    };
    // containsAllState needs both bits of 6, so 7 passes and 2 fails. Percent of 4 at 50 starts at
    // 2. Ceil rounds the quotient up, so 5 / 4 and 8 / 4 both give 2. excepts wins over reverse,
    // which hides 3. In the last rule 10 is added first: 13 and 14 lie between 12 and 15, while 2
    // and 5 land on the limits and miss. otherOrCompare looks at the raw value, so 1 passes and
    // -9, which becomes 1, does not.
    const Rule rules[] = {
        {"IndexBindingRewardState", R"("activeState": "Ready|Taken")", {2, 6}, {0, 1}},
        {"IndexBindingProgressState", R"("activeState": 6, "containsAllState": true)", {6, 7}, {2}},
        {"IndexBindingGameState", R"("activeWhenZero": true)", {0}, {1}},
        {"IndexBindingLevelState", R"("activeState": "Current", "exceptState": "Locked")", {8}, {9}},
        {"IndexBindingEquipState",
         R"("activeState": 8, "exceptState": 3, "containsAllStateExcept": true)",
         {11},
         {8, 9}},
        {"IndexBindingQuantity", R"("activeState": 1, "reverse": true)", {0}, {1}},
        {"IndexBindingBuiltInEnumType", R"("key": 4, "othersKey": [7])", {4, 7}, {5}},
        {"IndexBindingToToggle",
         R"("defaultCompare": {"mathEquality": "Percent", "value": 4, "percent100": 50})",
         {2, 3},
         {1}},
        {"IndexBindingToToggle", R"("defaultCompare": {"mathEquality": "Percent", "percent100": 50})", {}, {0, 1}},
        {"IndexBindingToToggle", R"("mathOperator": "Divide")", {0, 9}, {}},
        {"IndexBindingToToggle", R"("mathOperator": "Mode", "defaultCompare": {"value": 9})", {9}, {0}},
        {"IndexBindingToToggle",
         R"("mathOperator": "Ceil", "mathValue": 4, "defaultCompare": {"value": 2})",
         {5, 8},
         {4, 9}},
        {"IndexBindingToToggle", R"("reverse": true, "excepts": [3])", {2}, {0, 3}},
        {"IndexBindingToToggle",
         R"("mathOperator": "Add", "mathValue": 10, "defaultCompare": {"mathEquality": "Greater", "value": 12},
            "otherAndCompare": [{"mathEquality": "Smaller", "value": 15}], "otherOrCompare": [{"value": 1}])",
         {1, 3, 4},
         {2, 5, -9}},
    };
    for (const Rule& rule : rules) {
        Stage(rule.kind, rule.fields);
        for (const bool shown : {true, false}) {
            for (const int value : shown ? rule.on : rule.off) {
                // Starting from the opposite state makes a push that does nothing fail, and
                // requires a hidden node to react to a push.
                stage->SetActive(!shown);
                Push(value);
                EXPECT_EQ(Shown("Stage"), shown) << rule.kind << rule.fields << " <- " << value;
            }
        }
    }
}

class UnlockingController : public DummyBaseGameController {
public:
    std::shared_ptr<Orvik::BaseCurrentGameSetting> setting;

    // The return type is qualified because the method's own name hides it inside the class. The
    // controller keeps ownership, and the pointer is null while setting is empty.
    Orvik::BaseCurrentGameSetting* BaseCurrentGameSetting() const override { return setting.get(); }

    ENGINE_TYPE(UnlockingController, DummyBaseGameController, (setting))
};

ENGINE_REGISTER(UnlockingController);

TEST_F(IndexKinds, AFeatureStandsForTheLevelThatUnlocksIt) {
    Configure("Game",
              R"({"DummyBaseGameController": null, "UnlockingController": {"setting": {"levelUnlocks": [0, 12]}}})");
    Reboot();
    // With compareByEnumValue off, the compare value 1 is a place in levelUnlocks [0, 12], and the
    // 12 found there reaches the probe on staging, before any push.
    Stage("IndexBindingToToggle", R"("compareValueBindings": [":IndexProbe"],
        "defaultCompare": {"builtInEnumType": "UnlockConditionEnum", "value": 1, "compareByEnumValue": false})");
    EXPECT_THAT(Pushed(), ElementsAre(12));
}

TEST_F(IndexKinds, AScreenOfBindingsFollowsTheSaveData) {
    // Gold is emptied before the screen loads, so the button's later change comes from the save
    // data alone.
    PlayerData().gold.Set(0);
    Load(Assets::Read("bindings.json"));
    EXPECT_FALSE(Find<Button>("Buy")->interactable);
    PlayerData().gold.Set(1234);
    EXPECT_TRUE(Find<Button>("Buy")->interactable);
    EXPECT_EQ(Find<Label>("Amount")->text, "1,234 gold");
    EXPECT_EQ(Find<Label>("Price")->text, "Buy for 500");
}

TEST_F(IndexKinds, PositionsArePassedOn) {
    // Each case is pushed 2 and then 3. remaps [5, 2, 2] gives the first position, 1, and then the
    // default 9; keys [2, 5, 2] give both positions of 2 and nothing for 3. The added 5 does not
    // reach remapInvoke, which gets position 1. Among the conditions, 3 holds the excepted bit 1
    // and is not exactly 1, so the third entry takes it.
    const std::tuple<std::string_view, std::string_view, std::vector<int>> cases[] = {
        {"IndexBindingBuiltInEnumTypeRemap",
         R"("remaps": [5, 2, 2], "defaultValue": 9, "remapBindings": [":IndexProbe"])",
         {1, 9}},
        {"IndexBindingBuiltInEnumRemap", R"("builtInList": {"keys": [2, 5, 2]}, "remaps": [":IndexProbe"])", {0, 2}},
        {"IndexBindingQuantityRemap",
         R"("quantities": [0, 2], "sharedSetting": {"add": 5}, "remapInvoke": [":IndexProbe"])",
         {1}},
        {"IndexBindingEquipStateConditionCorrespond",
         R"("defaultNotFound": 7, "correspondBindings": [":IndexProbe"])",
         {7, 7}},
        {"IndexBindingLevelStateConditionCorrespond",
         R"("correspondBindings": [":IndexProbe"], "conditions": [
            {"active": 2, "except": 1}, {"compareType": "Exact", "active": 1}, {"active": 1}])",
         {0, 2}},
        {"IndexBindingToToggle",
         R"("defaultCompare": {"value": 3}, "compareValueBindings": [":IndexProbe"], "othersWhenOn": [":IndexProbe"])",
         {3, 3}},
        {"IndexBindingColorChange", R"("sharedSetting": {"othersComputed": [":IndexProbe"]})", {}},
    };
    for (const auto& [kind, fields, passedOn] : cases) {
        Stage(kind, fields);
        Push(2);
        Push(3);
        EXPECT_EQ(Pushed(), passedOn) << kind;
    }
}

TEST_F(IndexKinds, AnActionThatRunsOnceIsArmedAgainByHiding) {
    Stage("IndexBindingConditionStartAction",
          R"("setActiveThis": false, "once": [true, true], "onTrue": [":ActionProbe"])");
    // The second 0 is held back by once; hiding and showing the node arms the action again for the
    // 0 that follows.
    for (const int value : {1, 0, 1, 0}) Push(value);
    EXPECT_EQ(Runs(), 1);
    ShowAgain(stage);
    Push(0);
    EXPECT_EQ(Runs(), 1);
}

TEST_F(IndexKinds, TheCurrentItemMayCountAsAvailable) {
    Stage(
        "IndexBindingCurrent",
        R"("currentAsAvailable": true, "toggleNotAvailable": ["."], "toggleAvailable": ["."], "toggleCurrent": ["."])");
    binding.As<IndexBindingCurrent>()->OnChanged(BindingCurrentEnum::Current);
    EXPECT_THAT(Toggled(), ElementsAre(false, true, true));
    // An enum value without an entry throws; it is not ignored.
    EXPECT_THROW(binding.As<IndexBindingCurrent>()->OnChanged(BindingCurrentEnum{3}), std::out_of_range);
}

// The kinds are found through type information, so a new one needs no entry here. Each is tried
// bare and then, on the same stage, with its references wired, because a missing target could keep
// a bad lookup from being reached.
TEST_F(IndexKinds, NoKindIsHarmedByAValueOutsideItsLists) {
    for (const TypeInfo* type : KindsOf(TypeOf<IndexBindingScriptBase>())) {
        SCOPED_TRACE(type->qualifiedName);
        Stage(type->qualifiedName, "");
        for (const bool wired : {false, true}) {
            if (wired) WireUp(TypeOf<IndexBindingScriptBase>());
            for (const int value : {-1, 99}) EXPECT_NO_THROW(Push(value));
        }
    }
}

}  // namespace
}  // namespace Orvik
