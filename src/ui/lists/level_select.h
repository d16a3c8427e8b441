#pragma once

#include "ui/lists/infinitive_scroll_rect_base.h"
#include "ui/lists/level_select_state.h"
#include "ui/screens/screen_dependency.h"

namespace Orvik {

/// The button of one level.
class LevelSelect : public RxScrollItemBase {
public:
    IndexBindings stars;
    LevelSelectState display = LevelSelectState::None;

    LevelSelectState State() const { return display; }
    int Level() const { return Index(); }
    void SetState(int value) override;
    void SetStar(int n) { OrvikExtensions::OnChanged(stars, n); }

    ENGINE_TYPE(LevelSelect, RxScrollItemBase, (stars, display))
};

class ScrollRectLevelSelectInfinitive : public ScrollRectOf<LevelSelect, InfinitiveScrollRectBase> {
    ENGINE_TYPE(ScrollRectLevelSelectInfinitive, InfinitiveScrollRectBase, ())
};

/// A map: one level at each recorded position.
class ScrollRectLevelSelectPreposition : public ScrollRectOf<LevelSelect, BaseReactiveScrollRect> {
public:
    /// Before the first position and after the last.
    Vec2 padding{100};
    std::vector<Vec2> positions;
    /// Seconds for each 1000 units of a scripted scroll.
    float tweenSpeed = 1;
    float delayTween = 1;
    int indicate = 0;
    bool testLoad = false;
    int testProduct123 = 0;
    int testValueScroll2 = 0;

    float SetSize(int size) override;
    Vec2 GetItemAnchorPos(int index) const override;
    Vec2 GetIndicatePos(int index) const { return GetItemAnchorPos(index); }
    void IndicateIndex(int index) override;
    void TweenTo(int index);
    void WhenValueChanged(bool force) override;
    /// An editing aid: records where the views below the content are.
    void TestLoadPositions();

protected:
    int ItemCount() const override { return Count(positions); }

private:
    Vec2 ContentPositionFor(int index) const;

    ENGINE_TYPE(ScrollRectLevelSelectPreposition, BaseReactiveScrollRect,
                (padding, positions, tweenSpeed, delayTween, indicate, testLoad, testProduct123, testValueScroll2))
};

/// The part of a screen that gives a list's levels their states, and starts the one that is tapped.
class DependencyLevelSelector : public BaseScreenDependency {
public:
    /// `PassPreviousLevel` opens every level, as `AllUnlocked` does.
    ENGINE_NESTED_ENUM(LevelUnlockType, ByDay, PassPreviousLevel, AllUnlocked);

    LevelUnlockType levelUnlockType = LevelUnlockType::ByDay;
    Ref<ScrollRectLevelSelectInfinitive> scrollRect;

    void OnShow() override;
    virtual LevelSelectState GetState(int level) const;
    /// One more level opens with each day played.
    virtual LevelSelectState GetStateByDay(int level) const;
    virtual void HandlerClick(LevelSelect& select);
    void HandlerItemChanged(LevelSelect& levelSelect) const;

protected:
    void Initialize() override;

    ENGINE_TYPE(DependencyLevelSelector, BaseScreenDependency, (levelUnlockType, scrollRect))
};

/// The base of level selectors that place their pooled views themselves.
class LevelSelector : public BaseScreenDependency {
public:
    PoolCollection<LevelSelect> selects;

protected:
    void Register() override;

    ENGINE_TYPE(LevelSelector, BaseScreenDependency, (selects))
};

}  // namespace Orvik
