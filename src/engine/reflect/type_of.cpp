/*
 * Supplies the parts of type descriptions that need no caller-side template: it cuts type names,
 * enum members and field names out of source text, and holds the descriptions of the built-in
 * types. Enum entries are evaluated from left to right, so an entry can refer only to members
 * before it. The built-in table is made once, on the first look-up, and stays in place, so the
 * address of an entry can stand for its type.
 */
#include "engine/reflect/type_of.h"

#include <algorithm>
#include <stdexcept>

#include "engine/text/text.h"

namespace Engine::Detail {
namespace {

/// Keywords and private fields end in an underscore in code but not in data.
std::string DataName(std::string_view identifier) {
    if (identifier.ends_with('_')) identifier.remove_suffix(1);
    return std::string(identifier);
}

int EvaluateTerm(std::string_view term, const std::vector<EnumMember>& earlier) {
    term = Trim(term);
    // Shifts are split before numbers are tried, so "1 << 4" becomes the terms 1 and 4 and gives
    // 16.
    if (const std::size_t shift = term.find("<<"); shift != std::string_view::npos) {
        return EvaluateTerm(term.substr(0, shift), earlier) << EvaluateTerm(term.substr(shift + 2), earlier);
    }
    if (const std::optional<int> number = ParseInt(ReplaceAll(term, "'", ""))) return *number;
    if (term.starts_with("0x")) return std::stoi(std::string(term), nullptr, 16);
    const auto member = std::ranges::find(earlier, DataName(term), &EnumMember::name);
    if (member == earlier.end()) throw std::logic_error("ENGINE_ENUM cannot evaluate " + std::string(term));
    return member->value;
}

template <class T>
TypeInfo PlainType(TypeKind kind) {
    TypeInfo type = BasicType<T>(kind);
    type.assign = &Assign<T>;
    return type;
}

template <class Vector>
TypeInfo VectorType() {
    TypeInfo type = PlainType<Vector>(TypeKind::Record);
    for (int axis = 0; axis < Vector::length(); ++axis) {
        // The getter is stored uncalled: calling it here would enter BuiltInType again while its
        // table is still being built.
        type.fields.push_back({std::string(1, "xyzw"[axis]), &TypeOf<typename Vector::value_type>});
    }
    type.fieldAddress = [](void* address, std::size_t axis) -> void* {
        Vector& vector = *static_cast<Vector*>(address);
        // Picking by member name keeps index 3 on w, whatever order the quaternion is stored in.
        if constexpr (std::is_same_v<Vector, Quat>) {
            return PickField{axis}(vector.x, vector.y, vector.z, vector.w);
        } else {
            return &vector[static_cast<int>(axis)];
        }
    };
    return type;
}

}  // namespace

std::string_view TypeNameIn(std::string_view signature) {
    constexpr std::string_view kLead = "T = ";
    // A signature ending in "[T = Shop::Row]" gives "Shop::Row". The result is a view into the
    // signature, which must outlive it.
    signature.remove_prefix(signature.find(kLead) + kLead.size());
    return signature.substr(0, signature.rfind(']'));
}

std::vector<EnumMember> ParseEnumMembers(std::string_view declaration) {
    std::vector<EnumMember> members;
    int next = 0;
    for (const std::string& entry : Split(declaration, ',')) {
        const std::vector<std::string> sides = Split(entry, '=');
        if (Trim(sides[0]).empty()) continue;
        if (sides.size() > 1) {
            // An explicit value restarts the count: "A, B = 4, C" gives 0, 4 and 5, and a
            // following "D = B | C" gives 4 | 5 = 5.
            next = 0;
            for (const std::string& term : Split(sides[1], '|')) next |= EvaluateTerm(term, members);
        }
        members.push_back({DataName(Trim(sides[0])), next++});
    }
    return members;
}

std::vector<FieldInfo> NameFields(std::string_view names, std::initializer_list<TypeGetter> types) {
    // The first and last characters enclose the list and are cut off. Names and types pair up by
    // position, and `at` throws when there are fewer names than types.
    const std::vector<std::string> identifiers = Split(names.substr(1, names.size() - 2), ',');
    std::vector<FieldInfo> fields;
    for (const TypeGetter type : types) fields.push_back({DataName(Trim(identifiers.at(fields.size()))), type});
    return fields;
}

const TypeInfo& BuiltInType(const std::type_info& id) {
    static const std::array types{
        PlainType<int>(TypeKind::Int),
        PlainType<float>(TypeKind::Float),
        PlainType<bool>(TypeKind::Bool),
        PlainType<std::string>(TypeKind::Text),
        PlainType<std::int64_t>(TypeKind::Long),
        PlainType<double>(TypeKind::Double),
        PlainType<JsonText>(TypeKind::Json),
        VectorType<Vec2>(),
        VectorType<Vec3>(),
        VectorType<Vec4>(),
        VectorType<Vec2Int>(),
        VectorType<Vec3Int>(),
        VectorType<Quat>(),
    };
    // The search result is dereferenced unchecked, so each type that TypeOf sends here needs an
    // entry above.
    return *std::ranges::find_if(types, [&id](const TypeInfo& type) { return *type.id == id; });
}

}  // namespace Engine::Detail
