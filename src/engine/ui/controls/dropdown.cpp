/*
 * Unfolds the options as copies of a template row and takes the choice from the row that is
 * clicked. Opening also puts a transparent button behind the list; it and the rows are kept in
 * `temporary_` until closing destroys them, and `blocker_` doubles as the open flag. A choice
 * closes the list first and then goes through `SetValue`, which notifies only on a change.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"

namespace Engine {

ENGINE_REGISTER(Dropdown);
ENGINE_REGISTER_METHODS(Dropdown, SetValue);

namespace {

constexpr int kBlockerOrder = 29999;
/// Larger than any screen.
constexpr float kBlockerSize = 20000;

void BringToFront(Node& node, int order) {
    Ref<Canvas> canvas = node.GetComponent<Canvas>();
    if (!canvas) canvas = node.AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayer = SortingLayer::UI;
    canvas->sortingOrder = order;
}

}  // namespace

void Dropdown::SetValue(int value) {
    // Without options the upper bound would be -1, so it is held at 0; with three options, 7
    // becomes 2.
    value = Clamp(value, 0, std::max(Count(options) - 1, 0));
    if (std::exchange(value_, value) == value) return;
    onValueChanged.Invoke(value);
    ValueChanged.Publish(value);
}

void Dropdown::Open() {
    if (IsOpen() || !list || !item) return;
    for (int index = 0; index < Count(options); ++index) AddRow(index);
    AddBlocker();
    // One above the blocker, or the blocker would take the clicks meant for the rows.
    BringToFront(*list, kBlockerOrder + 1);
    list->SetActive(true);
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    // Cleared first, since `IsOpen` looks at it: a `Close` called from anything below returns at
    // once.
    blocker_ = nullptr;
    if (list) list->SetActive(false);
    for (const Ref<Node>& node : std::exchange(temporary_, {})) {
        if (!node) continue;
        node->SetActive(false);
        node->Destroy();
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Open();
}

void Dropdown::OnLateUpdate() {
    if (caption) caption->text = HasIndex(options, value_) ? std::string_view(options[value_]) : std::string_view();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::AddRow(int index) {
    const Ref<Button> row = Instantiate(item, item->GetNode().Parent());
    temporary_.emplace_back(row->GetNode());
    if (const auto text = row->GetComponentInChildren<Label>(Inactive::Include)) text->text = options[index];
    row->Clicked.Subscribe(WhileAlive([this, index] {
        Close();
        SetValue(index);
    }));
    row->GetNode().name = options[index];
    row->GetNode().SetActive(true);
}

void Dropdown::AddBlocker() {
    blocker_ = Node::Create("Close", GetNode());
    temporary_.push_back(blocker_);
    blocker_->SetSize(Vec2(kBlockerSize));
    blocker_->AddComponent<Image>()->color = Color::Clear;
    blocker_->AddComponent<Button>()->Clicked.Subscribe(WhileAlive([this] { Close(); }));
    BringToFront(*blocker_, kBlockerOrder);
}

}  // namespace Engine
