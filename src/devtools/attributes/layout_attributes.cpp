/*
 * Turns parallel lists of settings into one record for each field, and names of enumerations into
 * lists. The list-point attribute leaves the line's data to its base constructor and adds only its
 * own settings.
 */
#include "devtools/attributes/layout_attributes.h"

namespace Orvik {

EditorDisplayNameAttribute::EditorDisplayNameAttribute(const std::vector<int>& weights,
                                                       const std::vector<std::string>& propertyNames,
                                                       const std::vector<std::string>& labels,
                                                       const std::vector<int>& widths) {
    // `weights` sets the number of entries. If another list is shorter, `at` throws
    // `std::out_of_range`; surplus entries are ignored.
    for (int i = 0; i < Count(weights); ++i) {
        Data.emplace_back(weights[i], propertyNames.at(i), labels.at(i), static_cast<float>(widths.at(i)),
                          /*disable=*/false);
    }
}

ListPointNameAttribute::ListPointNameAttribute(const std::vector<int>& weights,
                                               const std::vector<std::string>& propertyNames,
                                               const std::vector<std::string>& labels, const std::vector<int>& widths,
                                               Orvik::ListPointType listPointType, int col, int row,
                                               const EnumTypeNames& enumTypes)
    : EditorDisplayNameAttribute(weights, propertyNames, labels, widths),
      Col(col),
      Row(row),
      listPointType_(listPointType) {
    for (const EnumTypeName& name : enumTypes) {
        // Empty names are dropped, so positions can shift: "A", "", "B" gives A's list at 0 and
        // B's at 1.
        if (!name.text.empty()) EnumLists.push_back(name.List());
    }
}

}  // namespace Orvik
