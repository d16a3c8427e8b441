#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/type_info.h"

namespace Engine {

using Json = nlohmann::ordered_json;

/// Raises `DataError`, with the line and column, for a text that is not JSON. Comments are allowed.
Json ParseJson(std::string_view text);

/// Fills described values from parsed JSON. A fault raises `DataError` with the path of the field.
class ValueReader {
public:
    /// What data written by hand may point to.
    class Links {
    public:
        virtual ~Links() = default;
        /// Points a `Ref` at what `path` names, or raises.
        virtual void Bind(Value reference, std::string_view path) const = 0;
    };

    /// For saves and remote values, which another version may have written: unknown members are ignored.
    ValueReader() = default;
    /// For scenes and data assets: unknown members are faults, and the short forms of `docs/scenes.md` are understood.
    explicit ValueReader(const Links& links) : links_(&links) {}

    void Read(Value value, const Json& json) const;

private:
    void ReadValue(Value value, const Json& json) const;
    void ReadPart(Value value, const Json& json, std::string_view field, std::size_t index = 0) const;
    void ReadEnum(Value value, const Json& json) const;
    void ReadRecord(Value record, const Json& json) const;
    void ReadMembers(Value record, const Json& json) const;
    void ReadInOrder(Value record, const Json& json) const;
    void ReadList(Value list, const Json& json) const;
    void ReadWrapped(Value wrapper, const Json& json) const;
    void ReadShared(Value pointer, const Json& json) const;
    void ReadReference(Value reference, const Json& json) const;

    const Links* links_ = nullptr;
};

}  // namespace Engine
