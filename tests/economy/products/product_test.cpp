/*
 * Pins down how a product's fields are ordered, scaled, classified and matched, using values built
 * inside each test. The numbers differ from field to field, so a swapped field shows up in the
 * expected text.
 */
#include "economy/products/product_records.h"
#include "economy/products/product_sprite_database.h"
#include "economy/products/shop_price.h"
#include "support/engine/world_test.h"

namespace Orvik {
namespace {

using ProductTest = WorldTest;

TEST_F(ProductTest, ItIsStoredInAnotherOrderThanItIsConstructed) {
    const Product product(Quantity::Item, 1, 2, 3, 4);
    EXPECT_EQ(
        ToJson(product.ToShopPrice({7, StockType::Weekly, 9})),
        R"({"quantity":6,"amount":1,"parameter":3,"parameter2":4,"index":2,"priceKey":{"key":7,"stockType":5,"stock":9}})");
    // Reversing negates only the amount, 1 to -1, and the text puts the index 2 before it, hence
    // the double dash.
    EXPECT_EQ(product.ReverseQuantity().ConvertRandom().GetString(), "Item-2--1-3-4");
}

TEST_F(ProductTest, MultiplesTruncateAndSaturate) {
    const Product three(Quantity::Gold, 3);
    // 3 times 1.5 is 4.5, cut toward zero to 4; the negative case gives -4, where rounding down
    // would give -5.
    EXPECT_EQ(three.Multiple(1.5f).amount, 4);
    EXPECT_EQ(three.Multiple(-1.5f).amount, -4);
    EXPECT_EQ(three.Multiple(1e20f).amount, std::numeric_limits<int>::max());
    EXPECT_EQ(three.Multiple(1 << 30).amount, std::numeric_limits<int>::max());
}

TEST_F(ProductTest, OnlyTheKindsThatAreCountedAreVirtualItems) {
    for (const Quantity kind : {Quantity::None, Quantity::Gold, Quantity::CustomProperty})
        EXPECT_TRUE(ClaimedProduct(kind, 1).IsVirtualItem()) << EnumName(kind);
    for (const Quantity kind : {Quantity::WatchAds, Quantity::Free, Quantity::TutorialSkip})
        EXPECT_FALSE(ClaimedProduct(kind, 1).IsVirtualItem()) << EnumName(kind);
    for (const Quantity kind : {Quantity::CustomProduct, Quantity::Stock, Quantity::Random})
        EXPECT_THROW(ClaimedProduct(kind, 1).IsVirtualItem(), std::out_of_range) << EnumName(kind);
}

TEST_F(ProductTest, LookUpsCompareOnlyWhatTheyAreAskedTo) {
    const Product key(Quantity::Item, 5, 2, 8);
    ProductSpriteDatabase database;
    database.sprites = {{Quantity::Item, 0, 1, 8}, {Quantity::Item, 0, 2, 7}};
    int index = 0;
    // Row 0 shares the key's parameter 8 but has index 1, so row 1 wins on index 2 despite its
    // differing amount and parameter.
    EXPECT_EQ(database.GetData(key, index), &database.sprites[1]);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(database.GetData(key, index, true), nullptr);
    EXPECT_EQ(index, -1);

    ProductBind bind(Quantity::Gold, 0, 2);
    bind.bindIndex = true;
    // Only the index 2 is compared until bindQuantity brings gold against item into play.
    EXPECT_TRUE(bind.Valid(key));
    bind.bindQuantity = true;
    EXPECT_FALSE(bind.Valid(key));
}

}  // namespace
}  // namespace Orvik
