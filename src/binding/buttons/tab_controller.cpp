/*
 * Hands the source's property to each tab that is present, so that they all work on one selection.
 */
#include "binding/buttons/tab_controller.h"

#include "binding/actions/property_change_scripts.h"
#include "binding/sources/base_index_property_source.h"

namespace Orvik {

ENGINE_REGISTER(TabController);

void TabController::Register() {
    // A disabled controller leaves the tabs' own properties untouched.
    if (disable || !IsPresent(source, "the tabs have no source")) return;
    ForEachPresent(tabs, [this](IndexPropertyChangeScriptBase& tab) { tab.SetProperty(source->GetProperty()); });
}

}  // namespace Orvik
