#pragma once

#include "binding/actions/base_action_script.h"
#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "binding/sources/property_link.h"
#include "game/flow/enums/built_in_enum_type.h"

namespace Engine {
class Button;
}

namespace Orvik {

class IndexPropertyChangeActionScript;

/// An action that has each of `others` write its value.
class BaseActionScriptIndexPropertyChange : public BaseActionScript {
public:
    std::vector<Ref<IndexPropertyChangeActionScript>> others;

    void DoAction() override;

    ENGINE_TYPE(BaseActionScriptIndexPropertyChange, BaseActionScript, (others))
};

/// One choice of a group, such as a tab. The group shares an integer: the choice writes its `Value` there when it is
/// clicked or started, and its toggles are on while the integer holds that value.
class IndexPropertyChangeScriptBase : public BaseActionScriptIndexPropertyChange {
public:
    /// Pushed the value that the choice is given by `SetValue`.
    IndexBindings bindings;
    Toggles toggles;
    Ref<Button> btn;
    int sound = 0;

    virtual int Value() const = 0;
    virtual void SetValue(int val);
    /// Joins the group of that integer, and leaves any earlier one.
    virtual void SetProperty(Reactive<int>& property);
    virtual void OnClick();
    virtual void OnChanged();

    void DoAction() override;
    std::string GetName() const override { return fmt::format("btn_property_change_to_{}", Value()); }

protected:
    virtual void StoreValue(int val) = 0;
    /// Logs when the choice has joined no group yet.
    void Write(int val);

    PropertyLink<int> source_;

private:
    SubscriptionGroup membership_;

    ENGINE_TYPE(IndexPropertyChangeScriptBase, BaseActionScriptIndexPropertyChange, (bindings, toggles, btn, sound))
};

class IndexPropertyChangeScript : public IndexPropertyChangeScriptBase {
public:
    int value = 0;

    int Value() const override { return value; }

protected:
    void StoreValue(int val) override { value = val; }
    /// The name for a choice whose value is a member of that enumeration.
    std::string NameIn(std::string enumTypeName) const;

    ENGINE_TYPE(IndexPropertyChangeScript, IndexPropertyChangeScriptBase, (value))
};

class IndexPropertyChangeScript_ByBuiltinEnumType : public IndexPropertyChangeScript {
public:
    BuiltInEnumType builtInEnumType = BuiltInEnumType::QuestTabEnum;
    /// Prepared with this one.
    Ref<IndexPropertyChangeScriptBase> indexPropertyChangeScriptBaseImplementation;

    void Prepare() override;
    std::string GetName() const override { return NameIn(EnumName(builtInEnumType)); }

private:
    int depth_ = 0;

    ENGINE_TYPE(IndexPropertyChangeScript_ByBuiltinEnumType, IndexPropertyChangeScript,
                (builtInEnumType, indexPropertyChangeScriptBaseImplementation))
};

class IndexPropertyChangeScript_ByEnumName : public IndexPropertyChangeScript {
public:
    std::string enumTypeName;

    std::string GetName() const override { return NameIn(enumTypeName); }

    ENGINE_TYPE(IndexPropertyChangeScript_ByEnumName, IndexPropertyChangeScript, (enumTypeName))
};

/// A switch: a click turns the integer from anything above 0 to 0, and otherwise to 1.
class IndexPropertyChangeScript_Toggle : public IndexPropertyChangeScriptBase {
public:
    int Value() const override { return value_; }
    void OnClick() override { Write(IsOn() ? 0 : 1); }
    void OnChanged() override { OrvikExtensions::OnChanged(toggles, IsOn()); }
    std::string GetName() const override { return "toggle_"; }

protected:
    void StoreValue(int val) override { value_ = val; }

private:
    bool IsOn() { return source_ && source_->Value() > 0; }

    int value_ = 0;

    ENGINE_TYPE(IndexPropertyChangeScript_Toggle, IndexPropertyChangeScriptBase, ())
};

}  // namespace Orvik
