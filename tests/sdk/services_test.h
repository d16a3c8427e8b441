#pragma once

#include <fstream>

#include "core/kernel/kernel.h"
#include "engine/services/services.h"
#include "platform/local/event_journal.h"
#include "platform/local/local_remote_config.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/tracking_helper.h"
#include "support/engine/world_test.h"

namespace Orvik {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// Analytics and attribution events in order, as "name {parameters}"; the latter begin with "af:".
inline std::vector<std::string> RecentEvents() {
    using Channel = Platform::EventJournal::Channel;
    std::vector<std::string> events;
    for (const auto& [channel, name, parameters] : Platform::EventJournal::Current().Recent()) {
        if (channel != Channel::analytics && channel != Channel::attribution) continue;
        events.push_back(fmt::format("{}{} {}", channel == Channel::attribution ? "af:" : "", name, parameters));
    }
    return events;
}

/// A bare host with the analytics and attribution services, and whichever others a test adds.
class ServicesTest : public WorldTest {
protected:
    using Channel = Platform::EventJournal::Channel;

    /// `components` are those of one more node below the host.
    void Launch(std::string_view components = "{}") {
        Scenes::LoadText("main",
                         ReplaceAll(ReplaceAll(kHost, "$COMPONENTS", components), "$ANALYTICS", analyticsFields));
    }

    /// Launches, runs until analytics and the remote values are there, and forgets the events of that.
    void Start(std::string_view components = "{}") {
        Launch(components);
        ASSERT_TRUE(RunUntil(FireBaseController::FireBaseRemoteReady));
        Journal().ForgetRecent();
    }

    void SetRemote(std::string_view json) {
        std::ofstream(dataFolder / Platform::LocalRemoteConfig::kServerFile) << json;
    }

    /// Hidden, as a scene would hold it.
    Ref<Node> AddLoadingTransition() {
        return Load(R"({"name": "Curtain", "active": false, "components": {
            "Canvas": {}, "CanvasGroup": {}, "GraphicRaycaster": {},
            "LoadingTransition": {"graphicRaycaster": ".", "canvasGroup": ".", "activeOnShows": ["First", "Second"]}},
            "children": [{"name": "First"}, {"name": "Second"}]})");
    }

    /// Lets the last writes reach the disk first.
    void RestartSaved() {
        RunFrames();
        Restart();
    }

    static FireBaseController& AnalyticsService() { return Kernel::Resolve<FireBaseController>(); }
    static Platform::EventJournal& Journal() { return Platform::EventJournal::Current(); }

    static std::vector<std::string> Sent(std::string_view name, Channel channel = Channel::analytics) {
        return Journal().ParametersOf(channel, name);
    }

    static std::vector<std::string> Events() { return RecentEvents(); }

    /// Put before the other fields of the analytics service, so each ends in a comma.
    std::string analyticsFields;

private:
    static constexpr char kHost[] = R"({
        "name": "Host", "components": {"Kernel": {"fireBase": "Analytics"}},
        "children": [
            {"name": "Analytics", "components": {
                "FireBaseController": {$ANALYTICS "remoteConfigController": ".", "customTrackingScript": "."},
                "RemoteConfigController": {"defaultRemoteDatabase": {
                    "defaultConfigs": [{"key": "mediation_platform"}],
                    "listIntCollectionKeys": ["by_level_condition_interstitial_time_gap"]}},
                "GetTrackingScript": {},
                "AppFlyerController": {"devKey": " secret Key 1 ", "appID_GP": "app .id"}}},
            {"name": "Services", "components": $COMPONENTS}]})";
};

}  // namespace Orvik
