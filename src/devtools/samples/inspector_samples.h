#pragma once

#include "core/remote/by_level_collections.h"
#include "core/views/base_framework_view.h"
#include "foundation/records/int_records.h"

/// Components with fields of many kinds, on which to try an inspector.

namespace Vostrel {
class Test {};
}  // namespace Vostrel

namespace Orvik {

class TestConditional : public Component {
public:
    ENGINE_NESTED_ENUM(AIState, None, Idle, Play);

    bool WanderAround = false;
    /// Matters only with `WanderAround`.
    float WanderDistance = 5;
    AIState NextState = AIState::None;
    /// Matters only before `Idle`.
    float IdleTime = 5;

    ENGINE_TYPE(TestConditional, Component, (WanderAround, WanderDistance, NextState, IdleTime))
};

/// Writes its tables in the form that remote configuration expects.
class JsonSampleCreator : public Component {
public:
    IntByLevelCollection interstitialTimeGapByLevel;
    StringByLevelCollection rewardedIdByLevel;
    int test1 = 0;

    void LogTimeGap() const;

    ENGINE_TYPE(JsonSampleCreator, Component, (interstitialTimeGapByLevel, rewardedIdByLevel, test1))
};

struct TestFunction {
    std::string method;
    int parameter1 = 0;
    int parameter2 = 0;

    ENGINE_RECORD(TestFunction, (method, parameter1, parameter2))
};

struct TestArrayElementTitleByName {
    Ref<Node> target;

    ENGINE_RECORD(TestArrayElementTitleByName, (target))
};

struct TestArrayElement2 {
    IntInt key;
    std::string test;

    ENGINE_RECORD(TestArrayElement2, (key, test))
};

class AttributeExample : public BaseFrameworkView {
public:
    std::string currentText = "Hello";
    TestFunction testFunction123{"functionName"};
    std::vector<TestArrayElementTitleByName> titledByName;
    std::vector<TestArrayElement2> titledByKey;

    void TestShowMessage(int i) const;
    void TestShowMessage2(const std::string& anim, int i) const;

    ENGINE_TYPE(AttributeExample, BaseFrameworkView, (currentText, testFunction123, titledByName, titledByKey))
};

/// A view with nothing to do in either phase.
class TestSetFinishTut : public BaseView {
    ENGINE_TYPE(TestSetFinishTut, BaseView, ())
};

}  // namespace Orvik
