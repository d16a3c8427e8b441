#include "platform/local/local_ad_network.h"

#include "engine/services/overlay.h"
#include "engine/services/services.h"
#include "support/engine/world_test.h"

namespace Platform {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Events = std::vector<std::string>;

class LocalAdNetworkTest : public WorldTest {
protected:
    static LocalAdNetwork& Network() { return Services::GetAs<AdNetwork, LocalAdNetwork>(); }

    /// Nothing for no fill.
    std::shared_ptr<FullScreenAd> Load(AdFormat format) {
        // Tells no answer yet from an answer without an ad: the outer optional is filled in both
        // outcomes, while the pointer inside may be null.
        std::optional<std::shared_ptr<FullScreenAd>> answer;
        Network().LoadAd(format, "unit/1", [&](std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
            // An ad comes without an error and an error without an ad, never both or neither.
            EXPECT_NE(ad == nullptr, !error.has_value());
            answer = std::move(ad);
        });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(nullptr);
    }

    // The callbacks write through this, so they must not be called after the fixture is gone.
    AdEvents Recorder() {
        const auto note = [this](std::string name) { return [this, name] { events.push_back(name); }; };
        return {.loaded = note("loaded"),
                .failed = [this](const AdError&) { events.push_back("failed"); },
                .opened = note("opened"),
                .paid = [this](const AdValue& value) { events.push_back(value.micros > 0 ? "paid" : "paid nothing"); },
                .clicked = note("clicked"),
                .earned = note("earned"),
                .closed = note("closed")};
    }

    Events events;
};

TEST_F(LocalAdNetworkTest, AShownCardReportsItsEventsInTheOrderOfARealAd) {
    // The reward is earned after 3 s on show. At 3.1 s closing still earns it, at 2.5 s it does
    // not, and an interstitial has none to earn.
    const struct {
        AdFormat format;
        float secondsShown;
        const char* button;
        Events expected;
    } cases[] = {
        {AdFormat::Rewarded, 3.1f, "Claim", {"opened", "paid", "clicked", "earned", "closed"}},
        {AdFormat::Rewarded, 3.1f, "Close", {"opened", "paid", "clicked", "earned", "closed"}},
        {AdFormat::Rewarded, 2.5f, "Close", {"opened", "paid", "clicked", "closed"}},
        {AdFormat::Interstitial, 0.5f, "Close", {"opened", "paid", "clicked", "closed"}},
    };
    Network().clicks = true;
    for (const auto& shown : cases) {
        events.clear();
        Load(shown.format)->Show(Recorder());
        RunSeconds(shown.secondsShown);
        EXPECT_EQ(Overlay::Kind(), shown.format == AdFormat::Rewarded ? "rewarded" : "interstitial");
        // Claim is offered once the reward has been earned, and not before.
        EXPECT_EQ(CanTap("Claim"), shown.format == AdFormat::Rewarded && shown.secondsShown > 3);
        Tap(shown.button);
        // Runs well past the 3 s mark, so a reward that came late, after an early close, would
        // show in the list.
        RunSeconds(4);
        EXPECT_EQ(events, shown.expected) << shown.button << " after " << shown.secondsShown << " s";
    }
}

TEST_F(LocalAdNetworkTest, ACardThatCannotShowReportsOnlyThat) {
    const std::shared_ptr<FullScreenAd> ad = Load(AdFormat::Interstitial);
    ad->Show(Recorder());
    RunSeconds(0.5f);
    // An ad can be shown once: it is used up as soon as its card is open.
    ASSERT_FALSE(ad->CanShow());
    // Fails because the first card still covers the screen. The next line fails with an ad that is
    // already spent.
    Load(AdFormat::Rewarded)->Show(Recorder());
    ad->Show(Recorder());
    RunSeconds(0.5f);
    EXPECT_THAT(events, ElementsAre("opened", "paid", "failed", "failed")) << "over another card, and a second time";

    Tap("Close");
    // Lets the close be reported before the list is cleared, or it would count among the events of
    // the next ad.
    RunFrames(2);
    events.clear();
    Network().failsToShow = true;
    Load(AdFormat::Rewarded)->Show(Recorder());
    // Longer than the reward takes, so a card that failed to show would be caught if it still paid
    // or earned.
    RunSeconds(4);
    EXPECT_THAT(events, ElementsAre("failed"));
    EXPECT_EQ(Overlay::Kind(), std::nullopt);
}

TEST_F(LocalAdNetworkTest, ThereIsNoFillOffline) {
    device.SetOnline(false);
    EXPECT_EQ(Load(AdFormat::Interstitial), nullptr);
    const std::shared_ptr<BannerView> banner = Network().LoadBanner(AdFormat::Banner, "unit/2", Recorder());
    RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("failed"));
    EXPECT_FALSE(Network().IsBannerVisible());

    device.SetOnline(true);
    EXPECT_NE(Load(AdFormat::Interstitial), nullptr);
    // The first banner is still held, yet coming online does not revive it: the list gains events
    // from the new one only.
    const std::shared_ptr<BannerView> next = Network().LoadBanner(AdFormat::Banner, "unit/2", Recorder());
    RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("failed", "loaded", "paid"));
    EXPECT_TRUE(Network().IsBannerVisible() && next->Response());
    // Two full-screen loads and two banners, with the offline ones counted as well.
    EXPECT_THAT(Network().Requests(), testing::SizeIs(4));
}

TEST_F(LocalAdNetworkTest, ADroppedBannerGoesAndReportsNothingMore) {
    std::shared_ptr<BannerView> banner = Network().LoadBanner(AdFormat::Banner, "unit/2", Recorder());
    // Dropped before a frame has run, so the pending load must end without a report.
    banner = nullptr;
    RunSeconds(1);
    EXPECT_THAT(events, IsEmpty());

    banner = Network().LoadBanner(AdFormat::MediumRectangle, "unit/3", Recorder());
    RunSeconds(1);
    ASSERT_TRUE(Network().IsBannerVisible(AdFormat::MediumRectangle));
    Network().ClickBanner();
    // The click has not been reported yet when the banner goes, so it must vanish with it and the
    // list stops at "paid".
    banner = nullptr;
    RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("loaded", "paid"));
    EXPECT_FALSE(Network().IsBannerVisible(AdFormat::MediumRectangle));
}

}  // namespace
}  // namespace Platform
