/*
 * Loads settings files as typed objects and shares them within a run. LoadDataAsset splits the
 * name, takes the asset from the run's map or has ReadAsset make it, and then checks its type.
 * ReadAsset enters the object in the map before filling it, and takes it out again on a data
 * error.
 */
#include "engine/scene/data_asset.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/object/errors.h"
#include "engine/object/per_run.h"
#include "engine/reflect/register.h"
#include "engine/scene/scene_links.h"

namespace Engine {
namespace {

struct LoadedAssets {
    std::map<std::string, std::shared_ptr<DataAsset>> byFile;
};

std::shared_ptr<DataAsset> ReadAsset(const std::string& file, std::string typeName, const TypeInfo& expected) {
    const Json json = ParseAsset(file);
    auto& loaded = PerRun<LoadedAssets>().byFile;
    try {
        // A type given in the name goes before the file's own "type".
        if (typeName.empty() && json.contains("type") && json["type"].is_string()) typeName = json["type"];
        const TypeInfo* type = typeName.empty() ? &expected : FindType(typeName);
        if (!type || !type->DerivesFrom(TypeOf<DataAsset>()))
            throw DataError(fmt::format("\"{}\" is no data asset type", typeName));

        const OwnedValue made(*type);
        // Shares ownership of the whole made object while pointing at its DataAsset part.
        std::shared_ptr<DataAsset> asset(made.owner, made.value.As<DataAsset>());
        asset->SetAssetName(std::filesystem::path(file).stem());
        loaded[file] = asset;  // Before its fields are read, which may lead back to it.
        const SceneLinks links;
        ValueReader(links).Read(made.value, json);
        return asset;
    } catch (const DataError& error) {
        // Otherwise later calls would be handed a half-read asset.
        loaded.erase(file);
        throw DataError(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace

ENGINE_REGISTER(DataAsset);

std::shared_ptr<DataAsset> LoadDataAsset(std::string_view name, const TypeInfo& expected) {
    // "data/a:T" gives the file data/a.json and the type T.
    const std::size_t colon = name.find(':');
    const std::string file = fmt::format("{}.json", name.substr(0, colon));
    const std::string typeName(colon == std::string_view::npos ? "" : name.substr(colon + 1));

    const auto& loaded = PerRun<LoadedAssets>().byFile;
    std::shared_ptr<DataAsset> asset = loaded.contains(file) ? loaded.at(file) : ReadAsset(file, typeName, expected);
    // Checked for remembered assets too, since another caller may have loaded the file as a
    // different type. The static cast in the template relies on it.
    if (!asset->GetType().DerivesFrom(expected)) {
        throw DataError(fmt::format("{} holds a {}, not a {}", file, asset->GetType().Name(), expected.Name()));
    }
    return asset;
}

}  // namespace Engine
