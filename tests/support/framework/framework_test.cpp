/*
 * Keeps the app's scene as JSON, lets a test edit it, and then launches it in the base fixture's
 * world. The edits find their place by node name and must come before the launch, which passes on
 * a text copy. Booting runs frames until the kernel has loaded, and starting the services runs on
 * until the first remote fetch has ended. The edited JSON outlives a restart, so a reboot launches
 * the same scene again.
 */
#include "support/framework/framework_test.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/remote/shared_remote_config_controller.h"
#include "engine/scene/assets.h"
#include "platform/local/local_remote_config.h"

namespace Orvik {
namespace {

using Json = nlohmann::ordered_json;

// Malformed text throws, so a typing error in a test's JSON ends that test.
Json Parse(std::string_view text) { return Json::parse(text, nullptr, true, /*ignore_comments=*/true); }

// Searches depth first, a node before its children, and returns null if nothing matches. The
// pointer leads into the JSON itself, so it must not be kept while the list it points into grows.
Json* FindNodeIn(Json& nodes, std::string_view name) {
    for (Json& node : nodes) {
        if (node.value("name", "") == name) return &node;
        if (!node.contains("children")) continue;
        if (Json* found = FindNodeIn(node["children"], name)) return found;
    }
    return nullptr;
}

Json RemoteDefault(std::string_view key, const Json& value) {
    if (value.is_boolean()) return {{"key", key}, {"dataType", "Boolean"}, {"defaultBoolean", value}};
    // Integers are tested first because is_number is true for them too: 5 becomes an Int and 5.0 a
    // Float.
    if (value.is_number_integer()) return {{"key", key}, {"dataType", "Int"}, {"defaultInt", value}};
    if (value.is_number()) return {{"key", key}, {"dataType", "Float"}, {"defaultFloat", value}};
    // Lists and objects are stored as a string that holds their JSON text.
    return {{"key", key}, {"dataType", "String"}, {"defaultString", value.is_string() ? value : Json(value.dump())}};
}

/// The entry of a list whose `member` is `name`, which is added if need be.
Json& EntryOf(Json& list, const char* member, std::string_view name) {
    for (Json& entry : list) {
        if (entry.is_object() && entry.value(member, "") == name) return entry;
    }
    // A field that is still null has no entries to search, and this call turns it into a list.
    return list.emplace_back(Json{{member, name}});
}

}  // namespace

struct FrameworkTest::SceneData {
    Json json = Parse(Assets::Read("framework_app.json"));

    Json& NodeNamed(std::string_view name) {
        Json* node = FindNodeIn(json["nodes"], name);
        if (!node) throw std::out_of_range(fmt::format("the app has no node named {}", name));
        return *node;
    }

    Json& Field(std::string_view node, std::string_view component, std::string_view field) {
        // A missing component throws, but a missing field is created as null, which the callers
        // then turn into a list.
        return NodeNamed(node).at("components").at(component)[field];
    }
};

FrameworkTest::FrameworkTest() : scene_(std::make_unique<SceneData>()) {}
FrameworkTest::~FrameworkTest() = default;

void FrameworkTest::AddNode(std::string_view parent, std::string_view json) {
    const Json added = Parse(json);
    Json& children = scene_->NodeNamed(parent)["children"];
    // A single node is wrapped in a list so that both forms go through the same loop.
    for (const Json& node : added.is_array() ? added : Json::array({added})) children.push_back(node);
}

void FrameworkTest::Configure(std::string_view node, std::string_view components) {
    scene_->NodeNamed(node)["components"].merge_patch(Parse(components));
}

void FrameworkTest::Append(std::string_view node, std::string_view component, std::string_view field,
                           std::string_view json) {
    scene_->Field(node, component, field).push_back(Parse(json));
}

void FrameworkTest::SetDatabase(std::string_view type, std::string_view fields) {
    EntryOf(scene_->Field("Root", "RootView", "databases"), "type", type).merge_patch(Parse(fields));
}

void FrameworkTest::SetRemoteDefault(std::string_view key, std::string_view json) {
    // The entry is replaced and not merged, so a key that changes from a number to a string keeps
    // no old defaultInt.
    EntryOf(scene_->Field("Analytics", "RemoteConfigController", "defaultConfigs2"), "key", key) =
        RemoteDefault(key, Parse(json));
}

void FrameworkTest::SetRemote(std::string_view json) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next frame. Each call overwrites the previous answer.
    std::ofstream(dataFolder / Platform::LocalRemoteConfig::kServerFile) << json;
}

void FrameworkTest::Launch() { Scenes::LoadText("main", scene_->json.dump()); }

std::string FrameworkTest::SaveMainScene() const {
    const std::filesystem::path file = dataFolder / "main_scene.json";
    std::ofstream(file) << scene_->json;
    return file.string();
}

void FrameworkTest::Boot() {
    Launch();
    // A failure here ends only Boot, and the test goes on after it.
    ASSERT_TRUE(RunUntil(Kernel::IsLoaded)) << "the host did not load";
}

void FrameworkTest::StartServices() {
    // The comparison relies on the order of the enum: every status after Fetching ends the wait.
    ASSERT_TRUE(RunUntil([] { return SharedRemoteConfigController::FetchStatus() > ConfigFetchStatus::Fetching; }))
        << "the first remote fetch did not end";
}

void FrameworkTest::Reboot() {
    Restart();
    Boot();
}

}  // namespace Orvik
