/*
 * Gives level buttons their states from the player's days and progress, and lays out a map of
 * levels at recorded points. When the list rents out a view, the selector works out the level's
 * flags and stores them in the view; a later tap is judged by those stored flags. The map list
 * replaces the row arithmetic of the regular list with a search through its positions, which
 * therefore have to ascend along the scrolling axis.
 */
#include "ui/lists/level_select.h"

#include "core/saves/reactive_player_data.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(LevelSelect, ScrollRectLevelSelectInfinitive, ScrollRectLevelSelectPreposition, DependencyLevelSelector,
                LevelSelector);
ENGINE_REGISTER_METHODS(ScrollRectLevelSelectPreposition, TweenTo);

void LevelSelect::SetState(int value) {
    RxScrollItemBase::SetState(value);
    // The typed copy is what State() returns, and so what a tap is checked against.
    display = static_cast<LevelSelectState>(value);
}

float ScrollRectLevelSelectPreposition::SetSize(int /*size*/) {
    // The requested size plays no part. With the default padding and a last position of 900, the
    // length is 100 + 100 + 900 = 1100.
    const float length = padding.x + padding.y + (positions.empty() ? 0 : positions.back()[MainAxis()]);
    SetContentLength(length);
    return length;
}

Vec2 ScrollRectLevelSelectPreposition::GetItemAnchorPos(int index) const {
    Vec2 position = positions.at(index);
    position[MainAxis()] += reverse ? padding.y : padding.x;
    return position;
}

Vec2 ScrollRectLevelSelectPreposition::ContentPositionFor(int index) const {
    // With no positions the clamp would have an upper bound of -1, so callers check for an empty
    // list first.
    const float offset = GetIndicatePos(Clamp(index, 0, ItemCount() - 1))[MainAxis()];
    Vec2 position = content->AnchoredPosition();
    position[MainAxis()] = reverse ? offset : -offset;
    return position;
}

void ScrollRectLevelSelectPreposition::IndicateIndex(int index) {
    if (!positions.empty()) JumpContent(ContentPositionFor(index));
}

void ScrollRectLevelSelectPreposition::TweenTo(int index) {
    if (!positions.empty()) GlideContent(ContentPositionFor(index), tweenSpeed, delayTween);
}

void ScrollRectLevelSelectPreposition::WhenValueChanged(bool force) {
    const float scrolled = -content->AnchoredPosition()[MainAxis()];
    const auto inView = std::ranges::find_if(positions, [&](Vec2 at) { return at[MainAxis()] >= scrolled; });
    // Starts one level before the first that is still ahead: with positions 0, 200, 400 and 600
    // and 250 scrolled, that is level 1. The next line holds the window inside the list, and at 0
    // when there are fewer levels than views.
    const int lastPassed = static_cast<int>(inView - positions.begin()) - 1;
    const int first = std::max(std::min(lastPassed, ItemCount() - nActive), 0);
    ShowWindow(first, first + nActive, force);
}

void ScrollRectLevelSelectPreposition::TestLoadPositions() {
    positions.clear();
    // Inactive views are included, so a hidden level keeps its place in the numbering.
    for (const auto& view : content->GetComponentsInChildren<LevelSelect>(Inactive::Include)) {
        positions.push_back(view->GetNode().AnchoredPosition());
    }
}

void DependencyLevelSelector::Initialize() {
    BaseScreenDependency::Initialize();
    if (!IsPresent(scrollRect, "scrollRect null")) return;
    scrollRect->CheckRegister();
    scrollRect->OnItemClick([this](LevelSelect& view) { HandlerClick(view); }).AddTo(*this);
    scrollRect->OnItemRent([this](LevelSelect& view) { HandlerItemChanged(view); }).AddTo(*this);
    // Comes after both subscriptions, so that views already rented out also pass through
    // HandlerItemChanged.
    scrollRect->InvokeItemRentAll();
}

void DependencyLevelSelector::OnShow() {
    CheckInitialize();
    // Days and progress may have changed while the screen was hidden, so the states are worked out
    // again.
    if (scrollRect) scrollRect->InvokeItemRentAll();
}

void DependencyLevelSelector::HandlerItemChanged(LevelSelect& levelSelect) const {
    const int level = levelSelect.Index();
    LevelSelectState state = GetState(level);
    // Only the next level to open qualifies: after 3 days levels 0 to 2 are open and level 3 gets
    // the extra flag.
    if (HasFlag(state, LevelSelectState::Locked) && level == PlayerData().days) {
        state = state | LevelSelectState::ReadyToUnlock;
    }
    levelSelect.SetState(static_cast<int>(state));
    levelSelect.SetIndex(level);
    levelSelect.SetStar(PlayerData().levelProgress[level]);
}

LevelSelectState DependencyLevelSelector::GetState(int level) const {
    switch (levelUnlockType) {
        case LevelUnlockType::ByDay: return GetStateByDay(level);
        case LevelUnlockType::PassPreviousLevel:
        case LevelUnlockType::AllUnlocked: return LevelSelectState::Unlocked;
    }
    throw std::out_of_range("levelUnlockType");
}

LevelSelectState DependencyLevelSelector::GetStateByDay(int level) const {
    using enum LevelSelectState;
    const int days = PlayerData().days;
    const auto isPassed = [](int index) { return PlayerData().levelProgress[index] > 0; };

    if (level < days - 1) return isPassed(level) ? Unlocked | Passed : Unlocked;
    // Indicate marks where to go next. After 3 days it is on level 2 until that is passed, then on
    // the locked level 3.
    if (level == days - 1) return Unlocked | Current | (isPassed(level) ? Passed : Indicate);
    // Testing level > 0 first keeps the lookup from reaching index -1 when no day has been played.
    return level == days && level > 0 && isPassed(level - 1) ? Locked | Indicate : Locked;
}

void DependencyLevelSelector::HandlerClick(LevelSelect& select) {
    if (HasFlag(select.State(), LevelSelectState::Unlocked)) BaseGameController().SelectLevel(select.Level());
}

void LevelSelector::Register() {
    selects.Init(-1);
    selects.ViewFirst(0);
}

}  // namespace Orvik
