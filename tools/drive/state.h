#pragma once

#include <nlohmann/json.hpp>

namespace Brannoc::Drive {

using Json = nlohmann::ordered_json;

/// Adds the fields of the `state` command. Looking changes nothing.
void DescribeState(Json& state);

}  // namespace Brannoc::Drive
