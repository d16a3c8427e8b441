#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/type_of.h"

namespace Engine {

/// Settings that live in a file of their own and are shared by everyone who names it. A `std::shared_ptr` field refers
/// to one as "data/game_setting". `DeepCopy` and `OverwriteFromJson` make a variant of one.
class DataAsset : public Reflected {
public:
    /// The file's name without folder and extension.
    const std::string& AssetName() const { return assetName_; }
    void SetAssetName(std::string name) { assetName_ = std::move(name); }

    ENGINE_TYPE(DataAsset, Reflected, ())

private:
    std::string assetName_;
};

/// Reads a file once per world. Its type is what its "type" member or a ":Type" after the name says, else `expected`.
std::shared_ptr<DataAsset> LoadDataAsset(std::string_view name, const TypeInfo& expected);

template <class T>
std::shared_ptr<T> LoadDataAsset(std::string_view name) {
    return std::static_pointer_cast<T>(LoadDataAsset(name, TypeOf<T>()));
}

}  // namespace Engine
