#pragma once

#include "core/views/base_framework_view.h"

namespace Orvik {

/// An editing aid that finds a colour to go with each picture of the sprite binding on its node.
class CopyColor : public BaseFrameworkView {
public:
    std::vector<Color> averageColors;

    /// Samples the pictures.
    void LogCustom() override;
    void SetAlpha(float percent);

    ENGINE_TYPE(CopyColor, BaseFrameworkView, (averageColors))
};

}  // namespace Orvik
