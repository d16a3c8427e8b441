/*
 * Loads product bindings from scene data, starts them with products and checks what reaches
 * probes, reward views, labels and the product event. The first test is a table: each row gets its
 * own node, both products go through it, and the probes are read once at the end. The other two
 * follow a single product through a view with a reward slot, and from a button to its subscribers.
 */
#include "binding/products/product_bindings.h"

#include "binding/probes.h"
#include "binding/products/product_game_action_button.h"
#include "core/events/subject_controller.h"
#include "economy/rewards/reward_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"

namespace Orvik {
namespace {

class ProductBindings : public ProbeTest {
protected:
    // The constructor runs before SetUp boots the app, so the database is already set by then.
    ProductBindings() {
        SetDatabase("ProductSpriteDatabase", R"({"sprites": [{"quantity": "Gold", "text": "Coins"},
            {"quantity": "Item", "index": 5, "text": "Key", "sprite": "ui/button_blue"}]})");
    }
};

TEST_F(ProductBindings, PushWhatTheirKindReadsFromTheProduct) {
    struct Case {
        std::string_view kind;
        std::string_view fields;
        std::vector<int> indexes;
        std::vector<bool> toggles;
    };
    // The fields are quantity, amount, index and two parameters. The splitter row shows them
    // apart: the first product gives 6, 5, 7, 0, 9 for quantity, index, amount and parameters,
    // while Diamond fails the condition on 6 and adds nothing.
    const Product products[]{{Quantity::Item, 7, 5, 0, 9}, {Quantity::Diamond, 3, 5}};
    // Both entries name Item, yet the first product has to give 1, the place of the entry that
    // also names index 5. Diamond matches neither, which gives -1, or 0 for the legacy kind.
    const std::string_view correspond = R"("indexBindingScripts": ["."],
        "correspond": [{"quantity": "Item"}, {"quantity": "Item", "index": 5}])";
    const Case cases[]{
        {"ProductBindingQuantity",
         R"("toggles": ["."], "quantities": ["Gold", "Diamond"], "reverse": true)",
         {},
         {true, false}},
        {"ProductBindingIndexList", R"("toggles": ["."], "quantity": "Item", "indexes": [2, 5])", {}, {true, false}},
        {"ProductBindingToIndex", correspond, {1, -1}, {}},
        {"ProductBindingToIndex_Legacy", correspond, {1, 0}, {}},
        {"ProductBindingView", R"("indexBinds": ["."], "parameter2Binds": ["."])", {1, 9, 0}, {}},
        {"ActionScriptProductSplitter",
         R"("quantityCondition": [6, true], "bindQuantity": ["."], "bindIndex": ["."],
            "bindAmount": ["."], "bindParam1": ["."], "bindParam2": ["."])",
         {6, 5, 7, 0, 9},
         {}}};

    for (const Case& it : cases) {
        // Nodes of earlier rows stay loaded, so each is named after its kind to let Pushed and
        // Toggled find the right probes.
        const Ref<Node> node =
            Load(Substitute(R"({"name": "{0}", "components": {"IndexProbe": {}, "ToggleProbe": {}, "{0}": {{1}}}})",
                            it.kind, it.fields));
        for (const Product& product : products) node->GetComponent<BaseActionScriptProduct>()->StartAction(product);
        EXPECT_EQ(Pushed(it.kind), it.indexes) << it.kind;
        EXPECT_EQ(Toggled(it.kind), it.toggles) << it.kind;
    }
}

TEST_F(ProductBindings, ReachRewardViewsWhichFallBackOnTheSpriteDatabaseAndChangeOnlyTheirCopy) {
    Load(R"({"name": "View", "components": {"Label": {}, "ProductBindingView": {"text": ".", "rewards": ["Slot"]}},
        "children": [{"name": "Slot", "components": {"Image": {}, "RewardView": {"image": ".", "txtAmount": "Amount"}},
                      "children": [{"name": "Amount", "components": {"Label": {}}}]}]})");
    Product key{Quantity::Item, 7, 5};
    Find<ProductBindingView>()->StartAction(key);
    // The view changes its own copy: the label shows 4 while the caller's product keeps 7. The
    // product carries no sprite, so the one in the slot comes from the database entry for Item
    // with index 5.
    Find<RewardView>()->UpdateQuantity(4);
    EXPECT_TRUE(Find<Image>("Slot")->sprite);
    EXPECT_EQ(Find<Label>("Amount")->text, "4");
    EXPECT_EQ(key.amount, 7);

    // Spin has no entry in the database, so the label keeps the text of the product before it.
    Find<ProductBindingView>()->StartAction(Product(Quantity::Spin, 1));
    EXPECT_EQ(Find<Label>("View")->text, "Key");
}

TEST_F(ProductBindings, TheActionButtonPostsItsProduct) {
    std::vector<ProductAction> posted;
    SubjectController::ProductGameActionEvent().Subscribe([&](const ProductAction& it) { posted.push_back(it); });
    Load(R"({"components": {"Button": {}, "ProductGameActionButton": {}}})");
    Find<ProductGameActionButton>()->TriggerOnClick();
    RunFrames();
    // The button has no settings in the scene data, so the posted product is the default one with
    // an amount of 1.
    EXPECT_THAT(posted, testing::ElementsAre(ProductAction{.amount = 1}));
}

}  // namespace
}  // namespace Orvik
