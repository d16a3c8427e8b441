/*
 * Builds the named curves and evaluates a curve by blending the two keys around a time with cubic
 * Hermite weights. Evaluation relies on the keys being in order of time.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/object/errors.h"
#include "engine/reflect/register.h"

namespace Engine {

ENGINE_REGISTER(Curve, Curve::Key);

Curve Curve::Parse(std::string_view name) {
    if (name == "linear") return Linear();
    if (name == "smooth") return {};
    if (name == "in") return {{{0, 0, 0, 0}, {1, 1, 2, 2}}};
    if (name == "out") return {{{0, 0, 2, 2}, {1, 1, 0, 0}}};
    // Halfway this gives 0.5 + 0.125 * 4.7, about 1.09, so it passes 1 before settling there.
    if (name == "overshoot") return {{{0, 0, 4.7f, 4.7f}, {1, 1, 0, 0}}};
    if (name == "bump") return {{{0, 0}, {0.5f, 1}, {1, 0}}};
    throw DataError(fmt::format("there is no curve named \"{}\"", name));
}

Curve Curve::Linear() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Negated so that a NaN time also ends here.
    if (!(time > keys.front().time)) return keys.front().value;
    // The first key is not later than `time`, so `next[-1]` exists. The strict comparison keeps
    // `span` above 0 even where two keys share a time.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const Key& to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * from.value + (t3 - 2 * t2 + t) * span * from.outTangent +
           (3 * t2 - 2 * t3) * to.value + (t3 - t2) * span * to.inTangent;
}

}  // namespace Engine
