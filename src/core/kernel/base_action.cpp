#include "core/kernel/base_action.h"

#include "foundation/text/bool_text.h"

namespace Orvik {
namespace {

// Not on standard output, which belongs to whoever drives the app.
void Trace(std::string_view value) { Log::Info(fmt::format("I just executed Event 6 with {}", value)); }

}  // namespace

BooleanAction::BooleanAction() {
    Add([](bool value) { Trace(BoolText(value)); });
}

IntAction::IntAction() {
    Add([](int value) { Trace(std::to_string(value)); });
}

}  // namespace Orvik
