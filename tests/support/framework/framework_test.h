#pragma once

#include "core/kernel/root_view.h"
#include "core/views/base_framework_view.h"
#include "foundation/prelude.h"
#include "support/engine/world_test.h"

namespace Orvik {

/// The smallest real app, `tests/scenes/framework_app.json`. A test adds to that scene and then boots it:
///
///     AddNode("Popups", R"({"name": "Win", "components": {"PopupWin": {}}})");
///     SetGameSetting(R"({"openTimesToOfferShow": 2})");
///     Boot();
///
/// Nodes that need not be there from the start can simply be given to `Load` afterwards.
class FrameworkTest : public WorldTest {
protected:
    FrameworkTest();
    ~FrameworkTest() override;

    // Changes to the scene. They take effect with the next launch, and hold for all that follow.

    /// Adds a node, or a list of nodes, below the named one.
    void AddNode(std::string_view parent, std::string_view json);
    /// Merges fields into the components of the named node: `{"ScreenRoot": {"startScreen": "#Home"}}`. A component
    /// that is not there is added, null removes one, and lists are replaced whole.
    void Configure(std::string_view node, std::string_view components);
    /// Adds an entry to a list field: `Append("Root", "RootView", "databases", R"({"type": "InGameSetting"})")`.
    void Append(std::string_view node, std::string_view component, std::string_view field, std::string_view json);
    /// Merges fields into the root's data asset of that type, which is added if need be.
    void SetDatabase(std::string_view type, std::string_view fields);
    void SetGameSetting(std::string_view fields) { SetDatabase("GameSetting", fields); }
    void SetShop(std::string_view fields) { SetDatabase("ShopDatabase", fields); }
    /// Gives a remote key a default, which holds without a fetch: `SetRemoteDefault("undo_default", "5")`. The kind is
    /// that of the JSON value.
    void SetRemoteDefault(std::string_view key, std::string_view json);

    /// What remote fetches are answered from now on: `{"undo_default": 9}`.
    void SetRemote(std::string_view json);

    /// Loads the scene and runs no frame.
    void Launch();
    /// Writes the scene to a file, for an intro scene to load, and returns its path.
    std::string SaveMainScene() const;
    /// Launches and runs to the kernel-loaded step, which takes one frame. The services have not registered yet.
    void Boot();
    /// Runs on until the services have registered and the first remote fetch has ended: a little over a second.
    void StartServices();
    /// Kills the app and boots it again. What the last frame has not committed is lost.
    void Reboot();

    static RootView& Root() { return *RootView::rootView(); }
    static ReactivePlayerData& PlayerData() { return BaseFrameworkView::PlayerData(); }
    static ReactivePlayerDailyData& DailyData() { return BaseFrameworkView::DailyData(); }

private:
    struct SceneData;

    std::unique_ptr<SceneData> scene_;
};

}  // namespace Orvik
