#pragma once

#include "animation/core/rx_animator_shared_setting.h"
#include "binding/core/toggle_script.h"
#include "game/rings/board/current_game_view.h"
#include "game/rings/rules/tube_rules.h"

namespace Engine {
class Collider2D;
}

namespace Brannoc {

class DonutView;

/// One tube on the board. Its list of colours is the model, which a pour changes at once; the rings then catch up.
class TowerView : public CurrentGameView {
public:
    /// One for each slot, from the bottom.
    std::vector<Ref<DonutView>> donutViews;
    Ref<Collider2D> hitCollider2D;
    Rules::Tube values;
    /// On while the tube is pointed out as a place for the ring in hand.
    Toggles validHintTut;
    /// On while the tube is complete.
    Toggles onFinish;
    Animators onFinishAnim;
    Ref<Node> shadow;
    /// For bindings; ask `AnyBusy` about the rings.
    Reactive<bool> isBusy;

    void OnRent() override;

    // The colours

    const Rules::Tube& GetValues() const { return values; }
    int CountValues() const { return Count(values); }
    int CountEmpty() const { return Rules::FreeSlots(values); }
    bool ReadyToStartFill() const { return !values.empty(); }
    int LastValue(int defaultValue) const { return Rules::TopColour(values, defaultValue); }
    /// The run of the top colour.
    std::vector<int> CountTopLayerSameColor() const;
    bool IsFullAndSameColor() const { return Rules::IsComplete(values); }
    /// A tube that comes complete is celebrated only on the `first` set-up of a level.
    void SetupWater(Rules::Tube data, bool first);
    void UpdateColor();

    // Selecting and pouring

    bool AnyBusy() const;
    /// Lifts the top ring, and notes how many rings the next pour may move.
    void TweenUp();
    void TweenBack();
    void DropDown() {}
    Rules::Fit CanFit(const TowerView& targetTube) const;
    bool CanByPassFit(const TowerView& targetTube) const;
    /// True when rings have left, in which case the move has also been recorded.
    bool TryToPour(TowerView& target);
    /// `count` rings of this pour have come before it.
    void ReceiveDonut(const DonutView& copyFrom, int count);
    /// For the ring that lands in the top slot to call.
    void CheckWin();

    // The look

    void SetHintValid(int value) { SetActiveHint(Rules::Accepts(values, value)); }
    void SetActiveHint(bool turnOn);
    /// A moment later, and only over a full tube.
    void TriggerFirework();
    void TurnOffShadow();
    /// Stands the tube on a slot of the layout; `UpdatePos` follows when that has moved.
    void SetParent(const Ref<Node>& parent);
    void UpdatePos();

protected:
    void Register() override;

private:
    DonutView& Ring(int slot) const;
    void ShowFinished(bool animate);

    Ref<Node> parent_;
    std::vector<int> topValues_;

    ENGINE_TYPE(TowerView, CurrentGameView,
                (donutViews, hitCollider2D, values, validHintTut, onFinish, onFinishAnim, shadow, isBusy))
};

}  // namespace Brannoc
