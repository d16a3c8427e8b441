#pragma once

#include <string>
#include <vector>

#include "engine/reactive/observable.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

class Button;
class Label;

/// One choice out of a list of texts, which a click unfolds over everything else.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    /// Shows the chosen option.
    Ref<Label> caption;
    /// A hidden node below this one, shown while the list is open.
    Ref<Node> list;
    /// A hidden button with a label, somewhere in `list`; a copy for each option is put beside it.
    Ref<Button> item;
    SceneEvent onValueChanged;
    Subject<int> ValueChanged;

    Dropdown() { pressedScale = 1; }

    int Value() const { return value_; }
    /// Clamped to the options.
    void SetValue(int value);

    bool IsOpen() const { return static_cast<bool>(blocker_); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    ENGINE_TYPE(Dropdown, Selectable, (options, value_, caption, list, item, onValueChanged))

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void AddRow(int index);
    void AddBlocker();

    int value_ = 0;
    /// The rows and the blocker, which catches a click beside the list.
    std::vector<Ref<Node>> temporary_;
    Ref<Node> blocker_;
};

}  // namespace Engine
