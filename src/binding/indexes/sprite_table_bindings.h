/*
 * Declares the bindings that show one picture of a table, chosen by the pushed integer. The
 * abstract base decides which entry applies, and asks its subclasses for the table and for the
 * writing to their kind of target. Where there are several tables, the secondary index of the
 * shared setting picks one and the pushed value then picks the entry in it.
 */
#pragma once

#include "binding/core/index_binding_script.h"
#include "engine/render/sprite.h"

namespace Engine {
class Image;
class RawImage;
class SpriteRenderer;
}  // namespace Engine

namespace Orvik {

class PresetSpriteDatabase;

/// Shows the entry of a table of pictures that the value names.
class IndexBindingSpriteTable : public IndexBindingScript {
public:
    // Also the table of secondary index 0 in the bindings that have several, unless a database
    // replaces it.
    std::vector<Sprite> sprites;
    /// The value wraps round the table.
    bool clamp = false;
    // Applies to table entries; the out of range default is shown without resizing.
    bool setNativeSize = false;
    /// For the main targets only.
    Sprite defaultOutOfRange;
    // The node is switched at each push that finds a table, so a later value inside the range
    // shows it again.
    bool deactiveIfOutRange = false;

    void OnValueChanged(int computedValue) override;
    // Counts the base list alone, even while a database or another table supplies the pictures.
    int Size() const override { return Count(sprites); }

protected:
    using Table = std::vector<Sprite>;

    /// Null shows nothing.
    virtual const Table* CurrentTable() const = 0;
    // Called at most once per push, with resize false for the default sprite.
    virtual void ShowOnMain(const Sprite& sprite, bool resize) = 0;
    // Called after the main target, and only when the index, wrapped or not, names an entry.
    virtual void ShowOnOthers(const Sprite& /*sprite*/) {}

    /// The one of these that the secondary index names.
    const Table* ByIndex2(const std::array<const Table*, 4>& tables) const;

    ENGINE_TYPE(IndexBindingSpriteTable, IndexBindingScript,
                (sprites, clamp, setNativeSize, defaultOutOfRange, deactiveIfOutRange))
};

class IndexBindingSpriteChangeSimple : public IndexBindingSpriteTable {
public:
    Ref<SpriteRenderer> target;
    Ref<Image> target2;
    /// Takes the place of `sprites`.
    std::shared_ptr<PresetSpriteDatabase> database;

    void LoadComponent() override;
    // One of the two targets is enough; with both set, both get the sprite.
    bool IsNoComponent() const override { return !target && !target2; }

protected:
    // The database wins whenever it is set, even if the list has entries.
    const Table* CurrentTable() const override;
    void ShowOnMain(const Sprite& sprite, bool resize) override;

    ENGINE_TYPE(IndexBindingSpriteChangeSimple, IndexBindingSpriteTable, (target, target2, database))
};

class IndexBindingSpriteChange : public IndexBindingSpriteChangeSimple {
public:
    /// The tables of secondary index 1, 2 and 3.
    std::vector<Sprite> others1;
    std::vector<Sprite> others2;
    std::vector<Sprite> others3;
    std::vector<Ref<SpriteRenderer>> otherTargets;
    std::vector<Ref<Image>> otherTargets2;

protected:
    const Table* CurrentTable() const override;
    // These targets get the same entry as the main one, but are never resized.
    void ShowOnOthers(const Sprite& sprite) override;

    ENGINE_TYPE(IndexBindingSpriteChange, IndexBindingSpriteChangeSimple,
                (others1, others2, others3, otherTargets, otherTargets2))
};

/// Has no table, and says so at each push.
class IndexBindingAvatar : public IndexBindingSpriteChange {
protected:
    const Table* CurrentTable() const override;

    ENGINE_TYPE(IndexBindingAvatar, IndexBindingSpriteChange, ())
};

// The same scheme for raw images, which take the sprite as their texture. It has no database, and
// ignores the wish for native size.
class IndexBindingSpriteChangeRawImage : public IndexBindingSpriteTable {
public:
    Ref<RawImage> target;
    std::vector<Sprite> others1;
    std::vector<Sprite> others2;
    std::vector<Sprite> others3;
    std::vector<Ref<RawImage>> otherTargets;
    std::vector<Ref<RawImage>> otherTargets2;

    void LoadComponent() override;
    bool IsNoComponent() const override { return !target; }

protected:
    const Table* CurrentTable() const override { return ByIndex2({&sprites, &others1, &others2, &others3}); }
    void ShowOnMain(const Sprite& sprite, bool resize) override;
    void ShowOnOthers(const Sprite& sprite) override;

    ENGINE_TYPE(IndexBindingSpriteChangeRawImage, IndexBindingSpriteTable,
                (target, others1, others2, others3, otherTargets, otherTargets2))
};

}  // namespace Orvik
