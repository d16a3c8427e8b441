/*
 * Writes sample tables and method arguments to the log, so that the effect of a call can be read
 * there.
 */
#include "devtools/samples/inspector_samples.h"

#include "engine/reflect/json.h"

namespace Orvik {

ENGINE_REGISTER(TestConditional, JsonSampleCreator, TestFunction, TestArrayElementTitleByName, TestArrayElement2,
                AttributeExample, TestSetFinishTut);
ENGINE_REGISTER_METHODS(JsonSampleCreator, LogTimeGap);
ENGINE_REGISTER_METHODS(AttributeExample, TestShowMessage);

// Each table becomes a log entry of its own, in the order of the fields; `test1` is left out.
void JsonSampleCreator::LogTimeGap() const {
    Log::Info(ToJson(interstitialTimeGapByLevel));
    Log::Info(ToJson(rewardedIdByLevel));
}

void AttributeExample::TestShowMessage(int i) const { Log::Info(fmt::format("TestShowMessage={}", i)); }

void AttributeExample::TestShowMessage2(const std::string& anim, int i) const {
    Log::Info(fmt::format("TestShowMessage2_{}_{}", anim, i));
}

}  // namespace Orvik
