#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/values/int_retrievers.h"
#include "foundation/records/int_records.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Orvik {

class BaseMyCustomFontText;
class PresetTextDatabase;

ENGINE_ENUM(BuiltInFormatType, None, HHmm, HHmmTruncateText);

/// A display format with a number of the running game in it: `{0}` is that number and `{1}` the pushed one.
struct OverwriteFormat {
    bool active = false;
    IntRetrieverItem retriever;
    std::string format = "{0}/{1}";

    ENGINE_RECORD(OverwriteFormat, (active, retriever, format))
};

/// Writes the value as a number or as a time in seconds.
class IndexBindingTextChange : public IndexBindingScript {
public:
    Ref<Label> textMesh;
    Ref<BaseMyCustomFontText> customText;
    std::string displayFormat = "{0}";
    /// See `FormatNumber`.
    std::string toStringFormat;
    int numberAdd = 0;
    int multiple = 1;
    /// Half open; (0, 0) holds every value.
    IntInt range;
    std::string whenOutOfRange;
    /// Taken in turn by the values above the range.
    std::vector<std::string> whenOutOfRange2;
    bool removeHtmlTag = false;
    bool hhmmFormat = false;
    BuiltInFormatType builtInFormatType = BuiltInFormatType::None;
    OverwriteFormat overwriteFormat;

    void OnValueChanged(int computedValue) override;

    void LoadComponent() override;
    bool IsNoComponent() const override { return !textMesh && !customText; }
    /// Makes the format from the label's sample text, in which a number of two or more digits stands for the value.
    void GetFormat();
    void Test() const;

protected:
    void Register() override;
    void OnKernelLoaded() override;

private:
    std::string TextInRange(int value) const;
    const std::string& TextOutOfRange(int value) const;

    ENGINE_TYPE(IndexBindingTextChange, IndexBindingScript,
                (textMesh, customText, displayFormat, toStringFormat, numberAdd, multiple, range, whenOutOfRange,
                 whenOutOfRange2, removeHtmlTag, hhmmFormat, builtInFormatType, overwriteFormat))
};

/// Shows the text that the value names.
class IndexBindingTextPreset : public IndexBindingScript {
public:
    Ref<Label> textMesh;
    std::vector<std::string> presetTexts;
    /// Takes the place of `presetTexts`.
    std::shared_ptr<PresetTextDatabase> database;

    void OnValueChanged(int computedValue) override;
    void LoadComponent() override;
    bool IsNoComponent() const override { return !textMesh; }

private:
    std::string TextAt(int index) const;

    ENGINE_TYPE(IndexBindingTextPreset, IndexBindingScript, (textMesh, presetTexts, database))
};

}  // namespace Orvik
