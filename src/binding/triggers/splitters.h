#pragma once

#include "binding/core/index_binding_script.h"
#include "foundation/grid/point.h"
#include "foundation/records/int_records.h"
#include "game/flow/enums/built_in_enum_type.h"

namespace Engine {
class Label;
}

/// What takes a compound value apart and pushes its parts.

namespace Orvik {

struct ArrayIntHandler {
    int index = 0;
    IndexBindings binds;

    /// Does nothing when the array has no such index.
    void Handler(const std::vector<int>& arrayInt) const;

    ENGINE_RECORD(ArrayIntHandler, (index, binds))
};

class ArrayIntSplitScript : public BaseFrameworkView {
public:
    std::vector<ArrayIntHandler> handlers;

    void OnChanged(const std::vector<int>& arrayInt) const;

    ENGINE_TYPE(ArrayIntSplitScript, BaseFrameworkView, (handlers))
};

class PointBindingScript : public BaseFrameworkView {
public:
    IndexBindings bindCols;
    IndexBindings bindRows;

    /// The last one pushed.
    std::optional<Orvik::Point> Point() const { return point_; }
    virtual void OnChanged(Orvik::Point point);

private:
    std::optional<Orvik::Point> point_;

    ENGINE_TYPE(PointBindingScript, BaseFrameworkView, (bindCols, bindRows))
};

/// Writes a cell as the text of its column and that of its row. Beyond the ends of a list its nearest text serves.
class PointBindingScriptCombineText : public PointBindingScript {
public:
    Ref<Label> textMesh;
    std::string separated;
    std::vector<std::string> textBindCols;
    std::vector<std::string> textBindRows;
    /// Mirrors the last point, for inspection.
    Vec2Int test{0};

    void OnChanged(Orvik::Point point) override;

    ENGINE_TYPE(PointBindingScriptCombineText, PointBindingScript,
                (textMesh, separated, textBindCols, textBindRows, test))
};

/// Pushes the position of the cell in `values`, if it is there.
class PointBindingCorrespondIndex : public PointBindingScript {
public:
    BuiltInEnumType builtInEnumType = BuiltInEnumType::NONE;
    IndexBindings indexBindingScripts;
    std::vector<IntInt> values;

    void OnChanged(Orvik::Point point) override;

    ENGINE_TYPE(PointBindingCorrespondIndex, PointBindingScript, (builtInEnumType, indexBindingScripts, values))
};

}  // namespace Orvik
