#pragma once

#include "engine/object/node.h"
#include "engine/reflect/value_reader.h"

namespace Engine {

/// Resolves the paths that references are written as (see `docs/scenes.md`).
class SceneLinks final : public ValueReader::Links {
public:
    /// For data outside any scene, which can only name prefabs.
    SceneLinks() = default;
    /// Paths start at `origin` and never lead above `top`.
    SceneLinks(Node& origin, Node& top) : origin_(&origin), top_(&top) {}

    void Bind(Value reference, std::string_view path) const override;

private:
    Node* Follow(std::string_view path) const;
    Node* Nearest(std::string_view name) const;

    Node* origin_ = nullptr;
    Node* top_ = nullptr;
};

/// The parsed content of an asset. A fault raises `DataError` with the file's name.
Json ParseAsset(std::string_view file);

/// "Image#2" is the second `Image`. Raises `DataError` for an unknown type.
struct ComponentKey {
    explicit ComponentKey(std::string_view key);

    const TypeInfo* type;
    int ordinal;
};

}  // namespace Engine
