/*
 * Writes JSON into existing values in place, guided by their TypeInfo. Read enters ReadValue,
 * which branches on the kind; records and lists come back to it through ReadPart for each field or
 * element, and wrappers call it directly. A failure travels out as a FieldFault that gathers its
 * path step by step, until Read turns it into one DataError. With `links_` set, reading is strict:
 * unknown fields and surplus values are errors, and references and data assets are resolved.
 * Without it, those are skipped or left as they are, and most nulls change nothing.
 */
#include "engine/reflect/value_reader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/math/scalar.h"
#include "engine/object/errors.h"
#include "engine/scene/data_asset.h"
#include "engine/text/text.h"

namespace Engine {
namespace {

/// Deeper nesting is damage, and copying it would exhaust the stack.
constexpr int kMaxDepth = 128;

/// Gains the path of its field on its way out.
struct FieldFault {
    // Grows at the front, because the innermost step is known first: "[2]" becomes ".rows[2]".
    std::string path;
    std::string reason;
};

void Expect(bool holds, std::string_view wanted, const Json& json) {
    // Simple values are quoted in the message, while an object or list is named only by its kind,
    // which keeps the message short.
    if (!holds)
        throw DataError(
            fmt::format("expected {}, found {}", wanted, json.is_primitive() ? json.dump() : json.type_name()));
}

template <class T>
T& As(Value value) {
    return *static_cast<T*>(value.address);
}

template <class Integer>
Integer ReadInteger(const Json& json, bool strict) {
    using Limits = std::numeric_limits<Integer>;
    // Strict reading refuses 2.0 as well as 2.5; otherwise a fraction is cut off, so 2.7 gives 2
    // and -2.7 gives -2.
    Expect(strict ? json.is_number_integer() : json.is_number(), "a whole number", json);
    const auto approximate = json.get<double>();
    // Large unsigned numbers are handled first, as fetching them as a signed 64-bit number would
    // turn them negative.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > Limits::max()) return Limits::max();
    if (json.is_number_integer())
        return static_cast<Integer>(Clamp(json.get<std::int64_t>(), Limits::min(), Limits::max()));
    // The limit of a 64-bit integer rounds up to 2^63 as a double, so equality must count as too
    // large: casting that value would be undefined.
    if (approximate >= static_cast<double>(Limits::max())) return Limits::max();
    return approximate <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(approximate);
}

template <class Real>
Real ReadReal(const Json& json) {
    using Limits = std::numeric_limits<Real>;
    Expect(json.is_number(), "a number", json);
    // Clamping comes before the cast, since converting a double beyond the range of float, such as
    // 1e300, is undefined.
    return static_cast<Real>(Clamp(json.get<double>(), Limits::lowest(), Limits::max()));
}

const std::string& ReadText(const Json& json, std::string_view wanted = "a text") {
    Expect(json.is_string(), wanted, json);
    // The reference points into `json`, which must outlive its use.
    return json.get_ref<const std::string&>();
}

void ListFields(Value record, std::vector<std::string_view>& names) {
    if (!record) return;
    // Base fields come first, so a list of values starts with those of the outermost base.
    ListFields(record.Base(), names);
    for (const FieldInfo& field : record.type->fields) names.push_back(field.name);
}

// Scans the raw text without recursion, so the depth is known before the parser builds anything.
// 128 open brackets pass and the 129th is refused.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Skipping the character after a backslash keeps an escaped quote from ending the text.
        if (c == '\\') ++i;
        // A line break also ends a text, as JSON allows none inside one. A lone quote in a line
        // comment thus hides brackets only up to the end of its line.
        if (c == '"' || c == '\n') inText = c == '"' && !inText;
        if (inText) continue;
        if ((c == '[' || c == '{') && ++depth > kMaxDepth) return true;
        // Stopping at zero keeps surplus closing brackets from making room for deeper nesting
        // later.
        if ((c == ']' || c == '}') && depth > 0) --depth;
    }
    return false;
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (NestsTooDeeply(text)) throw DataError("the text nests too deeply");
    try {
        // The arguments mean no callback, errors as exceptions, and comments skipped.
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages begin with an identifier in square brackets, which is cut off
        // here.
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }
}

void ValueReader::Read(Value value, const Json& json) const {
    try {
        ReadValue(value, json);
    } catch (const FieldFault& fault) {
        // The leading dot is dropped, so ".rows[2].price" reads "rows[2].price"; a path that
        // starts with an index stays whole. A DataError raised at the outermost value has no path
        // and passes through unchanged.
        throw DataError(fmt::format("field {}: {}", std::string_view(fault.path).substr(fault.path.starts_with('.')),
                                    fault.reason));
    }
}

void ValueReader::ReadPart(Value value, const Json& json, std::string_view field, std::size_t index) const {
    // A lambda, so that the text of the step is built only after a failure.
    const auto step = [&] { return field.empty() ? fmt::format("[{}]", index) : fmt::format(".{}", field); };
    try {
        if (!value) throw DataError("there is no such field");
        ReadValue(value, json);
    } catch (FieldFault& fault) {
        // The fault already holds the inner path, so this step goes in front, and the same object
        // is thrown on.
        fault.path.insert(0, step());
        throw;
    } catch (const DataError& error) {
        throw FieldFault{step(), error.what()};
    }
}

void ValueReader::ReadValue(Value value, const Json& json) const {
    const TypeKind kind = value.type->kind;
    // Optional and Shared are excepted because null is a value for them: empty, or no object.
    if (!links_ && json.is_null() && kind != TypeKind::Optional && kind != TypeKind::Shared) return;

    switch (kind) {
        case TypeKind::Bool:
            Expect(json.is_boolean(), "true or false", json);
            As<bool>(value) = json.get<bool>();
            break;
        case TypeKind::Int: As<int>(value) = ReadInteger<int>(json, links_); break;
        case TypeKind::Long: As<std::int64_t>(value) = ReadInteger<std::int64_t>(json, links_); break;
        case TypeKind::Float: As<float>(value) = ReadReal<float>(json); break;
        case TypeKind::Double: As<double>(value) = ReadReal<double>(json); break;
        case TypeKind::Text: As<std::string>(value) = ReadText(json); break;
        case TypeKind::Json: As<JsonText>(value).text = json.is_null() ? "" : json.dump(); break;
        case TypeKind::Enum: ReadEnum(value, json); break;
        case TypeKind::Record: ReadRecord(value, json); break;
        case TypeKind::List: ReadList(value, json); break;
        case TypeKind::Optional:
        case TypeKind::Reactive: ReadWrapped(value, json); break;
        case TypeKind::Shared: ReadShared(value, json); break;
        case TypeKind::Reference: ReadReference(value, json); break;
    }
}

void ValueReader::ReadEnum(Value value, const Json& json) const {
    int number = 0;
    if (json.is_string()) {
        // Names joined by bars are combined bit by bit: members of value 1 and 4 give 5.
        for (const std::string& name : Split(ReadText(json), '|')) {
            const std::optional<int> member = value.type->FindMember(Trim(name));
            if (!member) throw DataError(fmt::format("{} has no member \"{}\"", value.type->Name(), name));
            number |= *member;
        }
    } else {
        // The number is not compared with the members, so a value that no member has is kept.
        number = ReadInteger<int>(json, links_);
    }
    // Copies the bytes because the enum's real type is unknown here; Describe has checked that it
    // is as large as an int.
    std::memcpy(value.address, &number, sizeof number);
}

void ValueReader::ReadRecord(Value record, const Json& json) const {
    const TypeInfo& type = *record.type;
    // A record with toText accepts only text, whereas one with just parse may also be given as an
    // object.
    if (type.toText || (type.parse && json.is_string())) {
        type.parse(record.address, json.is_null() ? "" : ReadText(json));
    } else if (links_ && json.is_array()) {
        ReadInOrder(record, json);
    } else {
        ReadMembers(record, json);
    }
    // Runs after all fields are in, and not at all if one of them failed. Inherited fields are
    // read as part of the same record, so it runs once for each.
    if (type.afterRead) type.afterRead(record.address);
}

void ValueReader::ReadMembers(Value record, const Json& json) const {
    Expect(json.is_object(), "an object", json);
    for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
        // The "type" entry is skipped only when it names this very record; any other content is
        // read as an ordinary field of that name.
        const bool namesTheType = name == "type" && member.is_string() && FindType(ReadText(member)) == record.type;
        const Value field = record.Field(name);
        // With links an unknown name goes on as an empty Value, so that ReadPart reports it with
        // its path.
        if (!namesTheType && (field || links_)) ReadPart(field, member, name);
    }
}

void ValueReader::ReadInOrder(Value record, const Json& json) const {
    std::vector<std::string_view> names;
    ListFields(record, names);
    // A record that consists of one list takes the whole array as that list, so [1, 2, 3] need not
    // be written [[1, 2, 3]].
    if (names.size() == 1 && record.Field(names[0]).type->kind == TypeKind::List)
        return ReadValue(record.Field(names[0]), json);

    if (json.size() > names.size())
        throw DataError(fmt::format("expected at most {} values, found {}", names.size(), json.size()));
    // Fewer values than fields are allowed: [1, 2] for a Vec3 sets x and y and leaves z alone.
    for (std::size_t i = 0; i < json.size(); ++i) ReadPart(record.Field(names[i]), json[i], names[i]);
}

void ValueReader::ReadList(Value list, const Json& json) const {
    Expect(json.is_array(), "a list", json);
    const TypeInfo& type = *list.type;
    type.reset(list.address, json.size());
    // Asked after the reset, because a fixed array keeps its own size. For an array of 3, five
    // values raise an error with links; without them the last two are dropped.
    const std::size_t room = type.count(list.address);
    if (links_ && json.size() > room)
        throw DataError(fmt::format("expected at most {} values, found {}", room, json.size()));

    const TypeInfo* element = &type.element();
    for (std::size_t i = 0; i < std::min(room, json.size()); ++i) {
        type.visit(list.address, i, [&](void* address) { ReadPart({address, element}, json[i], {}, i); });
    }
}

void ValueReader::ReadWrapped(Value wrapper, const Json& json) const {
    const TypeInfo& type = *wrapper.type;
    const Json* content = &json;
    if (type.kind == TypeKind::Optional) {
        if (json.is_null()) return type.reset(wrapper.address, 0);
        // An optional that already has content keeps it, so fields that the JSON does not mention
        // survive.
        if (type.count(wrapper.address) == 0) type.reset(wrapper.address, 1);
    } else if (json.is_object()) {
        // A reactive may be written bare or as an object with "value". Without links, an object
        // lacking that entry changes nothing; with links, the object itself is the content.
        if (!json.contains("value") && !links_) return;
        if (json.contains("value")) content = &json["value"];
    }
    type.visit(wrapper.address, 0, [&](void* address) { ReadValue({address, &type.element()}, *content); });
}

void ValueReader::ReadShared(Value pointer, const Json& json) const {
    const TypeInfo& type = *pointer.type;
    const TypeInfo& declared = type.element();
    const bool isAsset = declared.DerivesFrom(TypeOf<DataAsset>());
    if (isAsset && !links_) return;
    if (json.is_null()) return type.share(pointer.address, nullptr);

    if (isAsset && json.is_string()) {
        const std::shared_ptr<DataAsset> asset = LoadDataAsset(ReadText(json), declared);
        // The pointer shares ownership of the asset but holds the address of its declared part, as
        // `share` requires.
        return type.share(pointer.address, {asset, ValueOf(*asset).AddressAs(*declared.id)});
    }

    // A record's own field called "type" never holds the name of a class derived from it.
    const auto named = links_ && json.is_object() ? json.find("type") : json.end();
    const TypeInfo* actual = named != json.end() && named->is_string() ? FindType(ReadText(*named)) : nullptr;
    // A name outside the declared type's family is ignored here; ReadMembers then treats the entry
    // as a field and reports it if there is none.
    if (actual && !actual->DerivesFrom(declared)) actual = nullptr;

    Value pointee = type.pointee(pointer.address);
    // An existing object is updated in place unless another type is named, so its unmentioned
    // fields stay. An asset written inline gets a new object, leaving one that others may share
    // untouched.
    if (!pointee || isAsset || (actual && actual != pointee.type)) {
        const OwnedValue made(actual ? *actual : declared);
        pointee = made.value;
        // The pointer takes ownership before `made` goes out of scope, so `pointee` stays valid
        // for the read below. It keeps the actual type, so derived fields are read too.
        type.share(pointer.address, {made.owner, pointee.AddressAs(*declared.id)});
    }
    ReadValue(pointee, json);
}

void ValueReader::ReadReference(Value reference, const Json& json) const {
    // Without links a path cannot be resolved, so the reference keeps its target.
    if (!links_) return;
    if (json.is_null()) {
        reference.type->bind(reference.address, nullptr);
    } else {
        links_->Bind(reference, ReadText(json, "a path"));
    }
}

}  // namespace Engine
