/*
 * Describes inspector buttons as data: method names with their captions, carried by attribute
 * structs of which many differ only in type. Each constructor of the list ends in the one that
 * takes both lists, and the one-argument forms are implicit, so a bare method name can stand where
 * a list is expected. The attributes share a base that inherits those constructors. Those that
 * need more data take a finished list and add their own fields to it.
 */
#pragma once

#include "devtools/attributes/property_attribute.h"

/// Attributes that add buttons which call methods of the component.

namespace Orvik {

/// Methods, and the captions of their buttons, which are the methods' names unless given.
class ButtonInspectorList {
public:
    using Texts = std::vector<std::string>;

    // The two lists run in parallel. Both are stored as given, in order, and their lengths are not
    // compared.
    ButtonInspectorList(Texts methodNames, Texts buttonNames)
        : methodNames_(std::move(methodNames)), buttonNames_(std::move(buttonNames)) {}
    // Passes the same list twice, so each caption is the method's own name: {"Add", "Clear"} ends
    // up in both lists.
    ButtonInspectorList(const Texts& methodNames) : ButtonInspectorList(methodNames, methodNames) {}
    // Taking a literal directly lets "Add" convert in a single step; by way of `Texts` it would
    // need two user-defined conversions, which C++ does not chain implicitly.
    ButtonInspectorList(const char* method) : ButtonInspectorList(Texts{method}) {}
    // Two texts are two methods, not a method and its caption. A caption that differs from the
    // name needs the form with two lists.
    ButtonInspectorList(std::string method, std::string method2)
        : ButtonInspectorList(Texts{std::move(method), std::move(method2)}) {}
    ButtonInspectorList(std::string method, std::string method2, std::string method3)
        : ButtonInspectorList(Texts{std::move(method), std::move(method2), std::move(method3)}) {}

    const Texts& MethodNames() const { return methodNames_; }
    const Texts& ButtonNames() const { return buttonNames_; }

private:
    Texts methodNames_;
    Texts buttonNames_;
};

/// Each kind is named for the argument that the inspector asks for before it calls the method.
struct BaseButtonAttribute : PropertyAttribute, ButtonInspectorList {
    using ButtonInspectorList::ButtonInspectorList;

protected:
    // Inherited constructors leave out the copy and move constructors of the base they come from,
    // so a derived attribute that already holds a list needs this one to pass it on.
    explicit BaseButtonAttribute(ButtonInspectorList buttons) : ButtonInspectorList(std::move(buttons)) {}
    // Protected and not virtual, so outside code can't delete an attribute through a pointer to
    // this base.
    ~BaseButtonAttribute() = default;
};

// Adds no data to the base. As with the other attributes here that declare no fields, the type
// alone tells it apart.
struct MyButtonAttribute : BaseButtonAttribute {
    using BaseButtonAttribute::BaseButtonAttribute;
};

struct MyButtonStringAttribute : BaseButtonAttribute {
    using BaseButtonAttribute::BaseButtonAttribute;
};

struct MyButtonObjectAttribute : BaseButtonAttribute {
    using BaseButtonAttribute::BaseButtonAttribute;
};

struct MyButtonVector3Attribute : BaseButtonAttribute {
    using BaseButtonAttribute::BaseButtonAttribute;
};

struct MyButtonVector2IntAttribute : BaseButtonAttribute {
    using BaseButtonAttribute::BaseButtonAttribute;
};

struct MyButtonToggleAttribute : BaseButtonAttribute {
    using BaseButtonAttribute::BaseButtonAttribute;
};

struct MyButtonFloatAttribute : BaseButtonAttribute {
    using BaseButtonAttribute::BaseButtonAttribute;
};

struct MyButtonFloatSliderAttribute : BaseButtonAttribute {
    using BaseButtonAttribute::BaseButtonAttribute;
};

struct MyButtonIntAttribute : BaseButtonAttribute {
    // Filled only by the constructor that takes an enumeration, and even then empty if that has an
    // empty name or is `NONE`. The inherited constructors leave it empty.
    std::optional<EnumList> enumList;

    using BaseButtonAttribute::BaseButtonAttribute;
    /// Two plain texts are two methods, so name an enumeration as an `EnumTypeName` or by its kind.
    template <class Enumeration>
        requires std::same_as<Enumeration, EnumTypeName> || std::same_as<Enumeration, BuiltInEnumType>
    MyButtonIntAttribute(ButtonInspectorList buttons, const Enumeration& enumType)
        : BaseButtonAttribute(std::move(buttons)), enumList(EnumTypeName(enumType).ListIfNamed()) {}
};

// The base's constructors are not brought in here, so this attribute can't be made without a
// prefix and a list of numbers.
struct MyButtonIntParameterPresetAttribute : BaseButtonAttribute {
    std::string Prefix;
    std::vector<int> Parameter;

    MyButtonIntParameterPresetAttribute(ButtonInspectorList methodNames, std::string prefix,
                                        std::vector<int> parameters)
        : BaseButtonAttribute(std::move(methodNames)), Prefix(std::move(prefix)), Parameter(std::move(parameters)) {}
};

struct MyButtonIntPageSelectAttribute : BaseButtonAttribute {
    std::string NameOfListOrCountProperty;

    // The property is kept by name only; it is not looked up here.
    MyButtonIntPageSelectAttribute(ButtonInspectorList buttons, std::string nameOfListOrCountProperty)
        : BaseButtonAttribute(std::move(buttons)), NameOfListOrCountProperty(std::move(nameOfListOrCountProperty)) {}
};

/// A button for each number of a range.
struct MyButtonRangeAttribute : BaseButtonAttribute {
    // Both bounds are stored as given. The record does not expand the range into numbers.
    int From;
    int To;
    std::string Prefix;
    Texts Names;
    std::vector<int> Colors;
    std::string Label;

    MyButtonRangeAttribute(std::vector<int> colors, int from, int to, ButtonInspectorList methodNames, Texts names = {},
                           std::string prefix = {}, std::string label = {})
        : BaseButtonAttribute(std::move(methodNames)),
          From(from),
          To(to),
          Prefix(std::move(prefix)),
          Names(std::move(names)),
          Colors(std::move(colors)),
          Label(std::move(label)) {}
    // Forwards with an empty colour list, for calls that begin with the bounds. (0, 3, "Open")
    // stores `From` 0 and `To` 3, "Open" as both method and caption, and leaves names, colours,
    // prefix and label empty.
    MyButtonRangeAttribute(int from, int to, ButtonInspectorList methodNames, Texts names = {}, std::string prefix = {},
                           std::string label = {})
        : MyButtonRangeAttribute({}, from, to, std::move(methodNames), std::move(names), std::move(prefix),
                                 std::move(label)) {}
};

}  // namespace Orvik
