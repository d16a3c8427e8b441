/*
 * Activates a view, plays its in animations and returns its routine as something to wait for.
 */
#include "ui/behaviours/observable_view.h"

namespace Orvik {

ENGINE_REGISTER(ObservableView);

Completion ObservableView::Observable(const std::vector<int>& values) {
    GetNode().SetActive(true);
    AnimIn();
    if (!values.empty()) OrvikExtensions::OnChanged(paramBinds, values.front());
    // The values are copied because the routine may start after the caller's vector is gone; a
    // view destroyed by then gives an empty routine.
    return Completion::FromRoutine([self = Ref(this), values] { return self ? self->Ie(values) : Routine(); });
}

}  // namespace Orvik
