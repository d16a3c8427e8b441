#pragma once

#include "engine/render/sprite.h"
#include "ui/progress/progress_script.h"

namespace Engine {
class Image;
}

namespace Orvik {

/// A digit of a flip clock. From one whole value to the next, the old lower half folds away and then the new upper half
/// unfolds. After the last sprite comes the first again.
class CustomTextNumberFlip : public ProgressScript {
public:
    std::vector<Sprite> numberTops;
    std::vector<Sprite> numberBots;
    Ref<Image> bot;
    Ref<Image> botNext;
    Ref<Image> top;
    Ref<Image> topNext;
    /// The angles of the two flaps when folded.
    Vec3 eulerRotateBot{0};
    Vec3 eulerRotateTop{0};

    void Trigger(float value) override;

    ENGINE_TYPE(CustomTextNumberFlip, ProgressScript,
                (numberTops, numberBots, bot, botNext, top, topNext, eulerRotateBot, eulerRotateTop))
};

}  // namespace Orvik
