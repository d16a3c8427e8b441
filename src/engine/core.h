#pragma once

/// What every component needs. This is also the precompiled header, so only stable things belong here.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/math/vectors.h"
#include "engine/object/component.h"
#include "engine/object/errors.h"
#include "engine/object/log.h"
#include "engine/object/node.h"
#include "engine/object/per_run.h"
#include "engine/object/ref.h"
#include "engine/reactive/completion.h"
#include "engine/reactive/observable.h"
#include "engine/reflect/json.h"
#include "engine/reflect/register.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/scene_event.h"
#include "engine/text/text.h"
#include "engine/time/date_time.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/timers.h"
