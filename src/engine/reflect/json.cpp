#include "engine/reflect/json.h"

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
                return Append(value.As<JsonText>()->text.empty() ? "null" : value.As<JsonText>()->text);
            case TypeKind::Record: return WriteRecord(value);
            case TypeKind::List: return WriteElements(value, "[", "]");
            case TypeKind::Reactive: return WriteElements(value, "{\"value\":", "}");
            case TypeKind::Optional:
                return type.count(value.address) > 0 ? WriteElements(value, "", "") : Append("null");
            case TypeKind::Shared:
                return type.pointee(value.address) ? Write(type.pointee(value.address)) : Append("null");
            case TypeKind::Reference: return Append("null");
        }
    }

private:
    static bool BelongsToScenes(const TypeInfo& type) {
        if (type.kind == TypeKind::Record) return type.DerivesFrom(TypeOf<DataAsset>());
        return type.kind == TypeKind::Reference || (type.element && BelongsToScenes(type.element()));
    }

    void Append(std::string_view piece) { text += piece; }

    template <class T>
    void WritePlain(Value value) {
        T plain;
        std::memcpy(&plain, value.address, sizeof plain);
        if constexpr (std::is_floating_point_v<T>) {
            // JSON has no way to write the others, and "-0" would come back as a whole 0.
            using Limits = std::numeric_limits<T>;
            plain = std::isnan(plain) || plain == 0 ? 0 : Clamp(plain, Limits::lowest(), Limits::max());
        }
        fmt::format_to(std::back_inserter(text), "{}", plain);
    }

    void WriteText(const std::string& value) {
        Append(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
    }

    void WriteRecord(Value record) {
        if (record.type->toText) return WriteText(record.type->toText(record.address));
        if (record.type->beforeWrite) record.type->beforeWrite(record.address);
        Append("{");
        WriteFields(record);
        Append("}");
    }

    void WriteFields(Value record) {
        const TypeInfo& type = *record.type;
        if (type.base) WriteFields(record.Base());
        for (std::size_t i = 0; i < type.fields.size(); ++i) {
            const TypeInfo& fieldType = type.fields[i].type();
            if (BelongsToScenes(fieldType)) continue;
            fmt::format_to(std::back_inserter(text), "{}\"{}\":", text.back() == '{' ? "" : ",", type.fields[i].name);
            Write({type.fieldAddress(record.address, i), &fieldType});
        }
    }

    void WriteElements(Value container, std::string_view open, std::string_view close) {
        const TypeInfo& type = *container.type;
        const TypeInfo* element = &type.element();
        Append(open);
        for (std::size_t i = 0; i < type.count(container.address); ++i) {
            if (i > 0) Append(",");
            type.visit(container.address, i, [&](void* address) { Write({address, element}); });
        }
        Append(close);
    }
};

}  // namespace

std::string WriteJson(Value value, bool pretty) {
    JsonWriter writer;
    writer.Write(value);
    return pretty ? ParseJson(writer.text).dump(4) : std::move(writer.text);
}

bool ReadJson(Value value, std::string_view text) {
    try {
        const Json json = ParseJson(text);
        if (json.is_null()) return false;
        // A rehearsal on a scratch value finds any fault before the real one is touched.
        if (value.type->create) ValueReader().Read(OwnedValue(*value.type).value, json);
        ValueReader().Read(value, json);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

}  // namespace Engine
