/*
 * Splits arrays and grid points into single integers for index bindings. The point classes build
 * on `PointBindingScript::OnChanged`, which stores the point and pushes its column and row; the
 * derived versions call it first, then add a combined text or a looked-up position.
 */
#include "binding/triggers/splitters.h"

#include "engine/ui/graphics/label.h"

namespace Orvik {
namespace {

std::string NearestText(const std::vector<std::string>& texts, int index) {
    // With three texts, index 7 gives the last and -1 the first. The empty check comes first
    // because there would be no valid position to clamp to.
    return texts.empty() ? std::string() : texts[Clamp(index, 0, Count(texts) - 1)];
}

}  // namespace

ENGINE_REGISTER(ArrayIntHandler, ArrayIntSplitScript, PointBindingScript, PointBindingScriptCombineText,
                PointBindingCorrespondIndex);

void ArrayIntHandler::Handler(const std::vector<int>& arrayInt) const {
    if (index >= 0 && index < Count(arrayInt)) OrvikExtensions::OnChanged(binds, arrayInt[index]);
}

void ArrayIntSplitScript::OnChanged(const std::vector<int>& arrayInt) const {
    for (const ArrayIntHandler& handler : handlers) handler.Handler(arrayInt);
}

void PointBindingScript::OnChanged(Orvik::Point point) {
    point_ = point;
    OrvikExtensions::OnChanged(bindCols, point.col);
    OrvikExtensions::OnChanged(bindRows, point.row);
}

void PointBindingScriptCombineText::OnChanged(Orvik::Point point) {
    PointBindingScript::OnChanged(point);
    test = {point.col, point.row};
    // A missing label skips only the text; the column and row have already been pushed.
    if (!IsPresent(textMesh)) return;
    textMesh->text = NearestText(textBindCols, point.col) + separated + NearestText(textBindRows, point.row);
}

void PointBindingCorrespondIndex::OnChanged(Orvik::Point point) {
    PointBindingScript::OnChanged(point);
    // Cells compare as (column, row), and the first of any duplicates wins. With values (0, 1),
    // (2, 3), column 2 and row 3 push 1.
    const auto found = std::ranges::find(values, IntInt(point.col, point.row));
    if (found != values.end())
        OrvikExtensions::OnChanged(indexBindingScripts, static_cast<int>(found - values.begin()));
}

}  // namespace Orvik
