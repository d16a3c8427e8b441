#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "binding/sources/property_link.h"
#include "core/views/base_framework_view.h"
#include "engine/tween/ease.h"
#include "engine/ui/controls/scroll_view.h"

namespace Engine {
class Button;
}

namespace Orvik {

class BaseIndexPropertySource;
class PaginateUnlockEquipHandler;

/// A scroll view that reports each drag as a swipe.
class CustomScrollRect_Swift : public ScrollView {
public:
    bool disable = false;
    float threshold = 50;
    /// 1 for a swipe to the left, -1 for one to the right and 0 for one that is too short.
    Subject<int> onScrollRectEndDrag;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Vec2 mouseDownPos_{0};

    ENGINE_TYPE(CustomScrollRect_Swift, ScrollView, (disable, threshold))
};

class PageScript : public BaseFrameworkView {
public:
    Toggles onCurrents;
    /// Hides the page while it is not the current one.
    bool setActive = false;

    Node& RectTransform() const { return GetNode(); }
    bool IsCurrent() const { return isCurrent_; }
    void SetCurrent(bool isCurrent);

private:
    bool isCurrent_ = false;

    ENGINE_TYPE(PageScript, BaseFrameworkView, (onCurrents, setActive))
};

/// A fixed set of pages, each the size of the screen, on a strip that slides.
class Paginator : public BaseFrameworkView {
public:
    bool tween = true;
    /// The first page, and whether every enabling returns to it.
    IntBool startIndex;
    /// The strip.
    Ref<Node> container;
    /// Where the page number lives; optional.
    Ref<BaseIndexPropertySource> propertyRetriever;
    std::vector<Ref<PageScript>> pages;
    /// Each opens the page at its own position.
    std::vector<Ref<Button>> buttons;
    IndexBindings pageBindings;
    /// The seconds of the longest move.
    float timeMove = 1;
    Ease ease = Ease::OutSine;
    Ref<CustomScrollRect_Swift> scrollRectEventHandler;
    std::vector<Ref<PaginateUnlockEquipHandler>> handlers;
    /// Follows the page number even while hidden.
    bool presetPosition = false;
    bool populate = true;
    float snap = 0.3f;
    int test = 0;
    int testSize = 0;

    /// The page number. It is -1 for a moment at the end of each swipe.
    Reactive<int>& Property() { return shared_ ? *shared_ : property_; }
    int Current() { return Property().Value(); }
    void SetCurrent(int page) { Property().Set(page); }

    void Set(int index, bool force = false);
    void SetPos(int index);
    void Tween(int add);
    void TweenTo(int page) { Tween(page - Current()); }
    void NextPage() { Tween(1); }
    void PreviousPage() { Tween(-1); }
    void ScrollRectEnd(int add);
    /// Lays the pages out side by side.
    void Populate();

    void LogCustom() override;

protected:
    void Register() override;
    void OnKernelLoaded() override;
    void OnEnable() override;

private:
    void MarkCurrentPage();
    /// The strip's position that shows a page; nothing when there is no such page.
    std::optional<Vec2> StripPosition(int index) const;
    void StopStrip();

    Reactive<int> property_;
    PropertyLink<int> shared_;

    ENGINE_TYPE(Paginator, BaseFrameworkView,
                (tween, startIndex, container, propertyRetriever, pages, buttons, pageBindings, timeMove, ease,
                 scrollRectEventHandler, handlers, presetPosition, populate, snap, test, testSize))
};

}  // namespace Orvik
