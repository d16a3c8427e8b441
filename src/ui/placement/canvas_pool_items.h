#pragma once

#include "core/pools/effect_view.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Orvik {

class BaseRxAnimator;
class IndexBindingScriptBase;
class InvokeScript;
class TweenDisplayScript;

/// A pooled piece of interface that is placed over a point of the game's world.
class BindFromWorldToCanvasComponent : public PoolItem {
public:
    Ref<Node> rectTransform;
    Vec2 offset{0};
    std::vector<Ref<IndexBindingScriptBase>> indexBindingScripts;
    std::vector<Ref<BaseRxAnimator>> anims;
    /// Up to a tenth of a second means never.
    float returnAfter = 0;
    Ref<Node> target;

    void OnRent() override;
    void UpdatePos(Vec3 worldPosition);
    void UpdatePosFromTarget();
    void SetIndex(int index);
    void LogCustom() override { UpdatePosFromTarget(); }

    ENGINE_TYPE(BindFromWorldToCanvasComponent, PoolItem,
                (rectTransform, offset, indexBindingScripts, anims, returnAfter, target))
};

class HealthBar : public BindFromWorldToCanvasComponent {
public:
    Ref<TweenDisplayScript> hpBar;

    Ref<TweenDisplayScript> HpBar() const { return hpBar; }

    ENGINE_TYPE(HealthBar, BindFromWorldToCanvasComponent, (hpBar))
};

/// A coin for a flight to its counter.
class CoinUiTween : public PoolItem {
    ENGINE_TYPE(CoinUiTween, PoolItem, ())
};

/// An effect of the pool manager's that plays on the canvas, over a point of the world.
class From3DToCanvas : public ParameterOnRentPoolItem {
public:
    int index = 0;
    Ref<Node> rectTransform;
    Vec2 offset{0};
    std::vector<Ref<InvokeScript>> startScripts;
    float delayToAnimIn = 0;
    std::vector<Ref<BaseRxAnimator>> rxAnimators;
    // For trying a placement out.
    bool enableTest = false;
    Ref<Node> target3D;
    Ref<Camera> cam;
    Ref<Canvas> canvas;
    bool test = false;

    int Index() const override { return index; }
    void OnRent() override;
    void SetParams(const Point3Float& /*para*/) override {}
    void InvokeStartScripts();
    /// As the screen host's camera sees the point.
    void SetPosFromWorld(Vec3 worldPos);
    void UpdatePos(const Ref<Camera>& inputCamera, Vec3 worldPosition, Vec2 canvasSize);

    /// Both go to `target3D`: the first through `cam` and `canvas`, the second through the screen host.
    void Test();
    void TestRuntime();

    ENGINE_TYPE(From3DToCanvas, ParameterOnRentPoolItem,
                (index, rectTransform, offset, startScripts, delayToAnimIn, rxAnimators, enableTest, target3D, cam,
                 canvas, test))
};

}  // namespace Orvik
