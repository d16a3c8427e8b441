/*
 * Turns described values into JSON text and back. The writer walks a value by the kind of its
 * type, going down through fields and elements and appending each piece to one string. Reading
 * parses the text and leaves the filling in to ValueReader, first on a scratch value where the
 * type can be created. Both directions work from the type tables, so no type needs code of its own
 * here.
 */
#include "engine/reflect/json.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/object/errors.h"
#include "engine/reflect/value_reader.h"
#include "engine/scene/data_asset.h"

namespace Engine {
namespace {

class JsonWriter {
public:
    // The output so far. WriteFields looks at its last character, so pieces have to be appended
    // strictly in order.
    std::string text;

    void Write(Value value) {
        const TypeInfo& type = *value.type;
        switch (type.kind) {
            case TypeKind::Bool: return WritePlain<bool>(value);
            case TypeKind::Int:
            case TypeKind::Enum: return WritePlain<int>(value);
            case TypeKind::Long: return WritePlain<std::int64_t>(value);
            case TypeKind::Float: return WritePlain<float>(value);
            case TypeKind::Double: return WritePlain<double>(value);
            case TypeKind::Text: return WriteText(*value.As<std::string>());
            case TypeKind::Json:
                // Pasted in unchanged, so it has to be valid JSON already.
                return Append(value.As<JsonText>()->text.empty() ? "null" : value.As<JsonText>()->text);
            case TypeKind::Record: return WriteRecord(value);
            case TypeKind::List: return WriteElements(value, "[", "]");
            // Uses the same element walk as a list, with the wrapping object in place of the
            // brackets.
            case TypeKind::Reactive: return WriteElements(value, "{\"value\":", "}");
            case TypeKind::Optional:
                // An optional adds no brackets: a value is written bare, as if the field were not
                // optional.
                return type.count(value.address) > 0 ? WriteElements(value, "", "") : Append("null");
            case TypeKind::Shared:
                return type.pointee(value.address) ? Write(type.pointee(value.address)) : Append("null");
            // Reached when a reference is written directly or as an element; fields of this kind
            // are left out by WriteFields.
            case TypeKind::Reference: return Append("null");
        }
    }

private:
    // Looks through containers, so a vector of shared data assets is left out as a whole. It does
    // not look into the fields of a record: a record with a reference is written, without that one
    // field.
    static bool BelongsToScenes(const TypeInfo& type) {
        if (type.kind == TypeKind::Record) return type.DerivesFrom(TypeOf<DataAsset>());
        return type.kind == TypeKind::Reference || (type.element && BelongsToScenes(type.element()));
    }

    void Append(std::string_view piece) { text += piece; }

    template <class T>
    void WritePlain(Value value) {
        T plain;
        // Copied as bytes because an enumeration is read here as an `int`, which is not the type
        // of the object at that address.
        std::memcpy(&plain, value.address, sizeof plain);
        if constexpr (std::is_floating_point_v<T>) {
            // JSON has no way to write the others, and "-0" would come back as a whole 0.
            using Limits = std::numeric_limits<T>;
            // NaN and both zeros become 0, and an infinity becomes the largest finite number of
            // its sign.
            plain = std::isnan(plain) || plain == 0 ? 0 : Clamp(plain, Limits::lowest(), Limits::max());
        }
        if constexpr (std::is_same_v<T, bool>) {
            Append(plain ? "true" : "false");
        } else if constexpr (std::is_integral_v<T>) {
            const fmt::format_int digits(plain);
            Append({digits.data(), digits.size()});
        } else {
            // Gives the shortest digits that read back as the same number. Formatting a float as a
            // float matters: 0.1f gives 0.1, whereas widened to double it would show its rounding
            // error.
            fmt::format_to(std::back_inserter(text), "{}", plain);
        }
    }

    void WriteText(const std::string& value) { AppendJsonString(text, value); }

    void WriteRecord(Value record) {
        // A type with a text form becomes one string; its fields and its `beforeWrite` are not
        // used.
        if (record.type->toText) return WriteText(record.type->toText(record.address));
        if (record.type->beforeWrite) record.type->beforeWrite(record.address);
        Append("{");
        WriteFields(record);
        Append("}");
    }

    void WriteFields(Value record) {
        const TypeInfo& type = *record.type;
        // Base fields go into the same braces, not into an object of their own.
        if (type.base) WriteFields(record.Base());
        for (std::size_t i = 0; i < type.fields.size(); ++i) {
            const TypeInfo& fieldType = type.fields[i].type();
            if (BelongsToScenes(fieldType)) continue;
            // The index cannot tell whether a comma is due, since base fields may come before and
            // fields may be skipped. An opening brace at the end means that nothing has been
            // written in this object yet.
            if (text.back() != '{') text += ',';
            text += '"';
            text += type.fields[i].name;
            text += "\":";
            Write({type.fieldAddress(record.address, i), &fieldType});
        }
    }

    void WriteElements(Value container, std::string_view open, std::string_view close) {
        const TypeInfo& type = *container.type;
        const TypeInfo* element = &type.element();
        Append(open);
        // Visiting hands each element's address to this callback, which writes it with the element
        // type.
        const TypeInfo::Visit write = [&](void* address) { Write({address, element}); };
        for (std::size_t i = 0; i < type.count(container.address); ++i) {
            if (i > 0) text += ',';
            type.visit(container.address, i, write);
        }
        Append(close);
    }
};

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    // Saves are written on many frames, and their texts are mostly plain ASCII, which needs no look at UTF-8.
    const auto printable = [](char c) { return c >= ' ' && c <= '~'; };
    // Bytes of multi-byte characters fail the test whether `char` is signed or not. One such byte,
    // or a tab, sends the whole text through the library.
    if (!std::ranges::all_of(text, printable)) {
        out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    for (const char c : text) {
        // Within printable ASCII only the quote and the backslash need escaping: a"b becomes
        // "a\"b".
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

std::string WriteJson(Value value, bool pretty) {
    JsonWriter writer;
    writer.Write(value);
    // The pretty form parses the finished text again and lets the library indent it, which costs a
    // second pass.
    return pretty ? ParseJson(writer.text).dump(4) : std::move(writer.text);
}

bool ReadJson(Value value, std::string_view text) {
    try {
        const Json json = ParseJson(text);
        // A bare `null` holds no members to read and counts as a failure.
        if (json.is_null()) return false;
        // A rehearsal on a scratch value finds any fault before the real one is touched.
        if (value.type->create) ValueReader().Read(OwnedValue(*value.type).value, json);
        ValueReader().Read(value, json);
        return true;
    } catch (const DataError&) {
        // Only DataError becomes false; other exceptions reach the caller.
        return false;
    }
}

}  // namespace Engine
