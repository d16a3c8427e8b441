#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/sources/property_bind_lists.h"
#include "economy/products/product_records.h"
#include "engine/render/sprite.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace Orvik {

/// Shows a picture from one of the root's databases, when it is pushed and optionally as a session slot says.
class IndexBindingDatabaseSprite : public IndexBindingScript {
public:
    Ref<SpriteRenderer> target;
    Ref<Image> target2;
    std::vector<Ref<SpriteRenderer>> otherTargets;
    std::vector<Ref<Image>> otherTargets2;
    bool setNativeSize = false;
    int updateSessionKey = 0;
    /// Only `AlwaysSubscribe` and `OnEnable` count.
    PropertyBindTime bindTime = PropertyBindTime::None;

    void LoadComponent() override;
    bool IsNoComponent() const override { return !target && !target2; }

protected:
    void OnKernelLoaded() override;
    void OnEnable() override;

    void Show(const Sprite& sprite);

    ENGINE_TYPE(IndexBindingDatabaseSprite, IndexBindingScript,
                (target, target2, otherTargets, otherTargets2, setNativeSize, updateSessionKey, bindTime))
};

class IndexBindingSpriteChangeSpriteList : public IndexBindingDatabaseSprite {
public:
    /// A sprite list of the `GraphicAssetDatabase`.
    int key = 0;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingSpriteChangeSpriteList, IndexBindingDatabaseSprite, (key))
};

/// Shows its product, whatever the value.
class IndexBindingProductSpriteDatabase : public IndexBindingDatabaseSprite {
public:
    ProductAssetBind product;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingProductSpriteDatabase, IndexBindingDatabaseSprite, (product))
};

}  // namespace Orvik
