/*
 * Picks a sprite from a table by the pushed integer and writes it to the main target, then to the
 * secondary ones. The base handler owns the order of the range checks, while subclasses supply the
 * table and do the writing. A null table ends the push before any target is touched.
 */
#include "binding/indexes/sprite_table_bindings.h"

#include "binding/core/targets.h"
#include "core/kernel/kernel.h"
#include "core/settings/preset_databases.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/graphics/image.h"

namespace Orvik {

ENGINE_REGISTER(IndexBindingSpriteTable, IndexBindingSpriteChangeSimple, IndexBindingSpriteChange, IndexBindingAvatar,
                IndexBindingSpriteChangeRawImage);

void IndexBindingSpriteTable::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    const Table* table = CurrentTable();
    if (!table) return;

    const bool inRange = HasIndex(*table, computedValue);
    // Judged on the raw value, before any wrapping, so with deactiveIfOutRange a value past the
    // end hides the node even when clamp is set.
    if (deactiveIfOutRange) {
        GetNode().SetActive(inRange);
        if (!inRange) return;
    }
    // With clamp also set, the main target gets the default while the others still get the wrapped
    // entry.
    const bool showsDefault = !inRange && defaultOutOfRange;
    if (showsDefault) ShowOnMain(defaultOutOfRange, false);

    // With 5 entries and clamp, the value 7 shows entry 2.
    const int index = clamp ? SafeModulo(computedValue, Count(*table)) : computedValue;
    // Without clamp an outside value stops here, perhaps after the default was shown, and the
    // other targets keep their sprite.
    if (!HasIndex(*table, index)) return;
    if (!showsDefault) ShowOnMain((*table)[index], setNativeSize);
    ShowOnOthers((*table)[index]);
}

const std::vector<Sprite>* IndexBindingSpriteTable::ByIndex2(const std::array<const Table*, 4>& tables) const {
    // A secondary index outside 0 to 3 gives null, which shows nothing.
    return HasIndex(tables, sharedSetting.index2) ? tables[sharedSetting.index2] : nullptr;
}

void IndexBindingSpriteChangeSimple::LoadComponent() {
    target = GetComponent<SpriteRenderer>();
    target2 = GetComponent<Image>();
}

const std::vector<Sprite>* IndexBindingSpriteChangeSimple::CurrentTable() const {
    return database ? &database->sprites : &sprites;
}

void IndexBindingSpriteChangeSimple::ShowOnMain(const Sprite& sprite, bool resize) {
    SetTargetsSprite(sprite, target, target2);
    // An empty sprite has no size to take, and only the image is resized, not the sprite renderer.
    if (resize && sprite && target2) target2->SetNativeSize();
}

const std::vector<Sprite>* IndexBindingSpriteChange::CurrentTable() const {
    return ByIndex2({IndexBindingSpriteChangeSimple::CurrentTable(), &others1, &others2, &others3});
}

void IndexBindingSpriteChange::ShowOnOthers(const Sprite& sprite) {
    SetTargetsSprite(sprite, otherTargets, otherTargets2);
}

const std::vector<Sprite>* IndexBindingAvatar::CurrentTable() const {
    Log::Error(Kernel::IsReady() ? "err" : "out of range");
    return nullptr;
}

void IndexBindingSpriteChangeRawImage::LoadComponent() { target = GetComponent<RawImage>(); }

void IndexBindingSpriteChangeRawImage::ShowOnMain(const Sprite& sprite, bool /*resize*/) {
    if (target) target->texture = sprite;
}

void IndexBindingSpriteChangeRawImage::ShowOnOthers(const Sprite& sprite) {
    ForEachTarget([&](RawImage& image) { image.texture = sprite; }, otherTargets, otherTargets2);
}

}  // namespace Orvik
