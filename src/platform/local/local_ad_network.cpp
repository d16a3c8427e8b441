/*
 * Plays the part of an ad network with cards shown through the overlay and banner strips made from
 * prefabs. Every load goes through Serve, which notes the request and answers after `delaySeconds`
 * with a response or with no fill; the load then builds a Card or fills a Strip. Events reach the
 * caller through Services::Post rather than from inside the call that causes them. The caller owns
 * the banners, and the network only watches them through weak pointers.
 */
#include "platform/local/local_ad_network.h"

#include "engine/device/screen.h"
#include "engine/device/system.h"
#include "engine/scene/scenes.h"
#include "engine/services/overlay.h"
#include "engine/services/services.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr char kAdapter[] = "local.TestAdapter";
constexpr char kClaim[] = "Claim";
constexpr std::size_t kKeptRequests = 200;
constexpr int kNoFill = 3;
constexpr int kCannotShow = 4;
const Vec2 kDesignSize(1080, 1920);

AdValue TestValue(AdFormat format) {
    return {format == AdFormat::Banner || format == AdFormat::MediumRectangle ? 500 : 15'000, "Estimated", "USD"};
}

}  // namespace

// A full-screen ad that can be shown once. It refers to its network, which must still exist when
// Show is called.
class LocalAdNetwork::Card final : public FullScreenAd {
public:
    Card(const LocalAdNetwork& network, AdFormat format, AdResponse response)
        : network_(network), format_(format), response_(std::move(response)) {}

    AdResponse Response() const override { return response_; }
    bool CanShow() const override { return !shown_; }

    void Show(AdEvents events) override {
        // The exchange stands first so that it runs whatever `failsToShow` says: even a failed
        // attempt uses up the card, and a second one fails.
        const bool fails = std::exchange(shown_, true) || network_.failsToShow;
        // Captures copies instead of the card, so the caller may drop the card before this runs.
        // The switches count as they were when Show was called.
        Services::Post([format = format_, fails, clicks = network_.clicks, events = std::move(events)] {
            // A show reports either `failed` alone or `opened` and `paid`, so the overlay has to
            // accept the card before anything else is posted.
            if (fails || !Open(format, events)) return events.failed({kCannotShow, "The ad cannot be shown"});
            Services::Post(events.opened);
            Services::Post(std::bind_front(events.paid, TestValue(format)));
            if (clicks) Services::Post(events.clicked);
        });
    }

private:
    static bool Open(AdFormat format, const AdEvents& events) {
        const bool rewards = format == AdFormat::Rewarded;
        // Shared by the timer and the closing callback, both of which may outlive this call.
        // Whichever earns first clears it, so the reward is given at most once.
        const auto canEarn = std::make_shared<bool>(rewards);
        const auto earn = [canEarn, earned = events.earned] {
            if (std::exchange(*canEarn, false)) Guarded("an ad's reward", earned);
        };

        Overlay::Request card{
            .kind = rewards ? "rewarded" : "interstitial",
            .style = Overlay::Style::Card,
            .picture = "home/test_ad",
            .title = "Test ad",
            .body = rewards ? "Stay for a moment to earn your reward." : "A real ad would be shown here.",
            .choices = {{"Close", "Close"}}};
        if (rewards) card.choices.insert(card.choices.begin(), {kClaim, "Claim", kSecondsToEarn});
        card.onClosed = [canEarn, earn, closed = events.closed](const std::string& choice) {
            // The order matters: a claim must earn before the flag is cleared, and `closed` comes
            // last so that the caller already knows of the reward. Choosing "Close" after one
            // second clears the flag, and the timer then finds nothing to give.
            if (choice == kClaim) earn();
            *canEarn = false;
            closed();
        };
        if (!Overlay::Open(std::move(card))) return false;
        // Staying for the whole time earns the reward without a choice; claiming afterwards adds
        // nothing. The timer starts only for a card that did open.
        if (rewards) Services::Post(earn, kSecondsToEarn);
        return true;
    }

    const LocalAdNetwork& network_;
    AdFormat format_;
    AdResponse response_;
    bool shown_ = false;
};

// A banner that has no canvas until Fill is called. Until then it is invisible, has no response
// and reports a height of 0.
class LocalAdNetwork::Strip final : public BannerView {
public:
    const AdFormat format;
    const AdEvents events;

    Strip(AdFormat size, AdEvents callbacks) : format(size), events(std::move(callbacks)) {}

    // The canvas is kept across scene loads, so it has to be removed here, when the last owner
    // lets go of the banner.
    ~Strip() override {
        if (!canvas_) return;
        canvas_->SetActive(false);
        canvas_->Destroy();
    }

    void Fill(AdResponse response) {
        response_ = std::move(response);
        canvas_ = Instantiate(Scenes::Prefab(format == AdFormat::Banner ? "overlay/banner" : "overlay/medium_banner"));
        Scenes::KeepAcrossLoads(*canvas_);
        // Lifts the strip above the lower edge of the safe area, turning pixels into canvas units.
        // On a 540 by 960 screen a unit is 0.5 pixels, so an inset of 30 pixels becomes 60 units.
        canvas_->Child(0)->SetAnchoredPosition({0, SafeDivide(Screen::SafeArea().min.y, PixelsPerUnit())});
    }

    bool IsVisible() const { return canvas_ && canvas_->ActiveSelf(); }

    std::optional<AdResponse> Response() const override { return response_; }
    float HeightInPixels() const override { return canvas_ ? canvas_->Child(0)->Size().y * PixelsPerUnit() : 0; }
    void SetVisible(bool visible) override {
        if (canvas_) canvas_->SetActive(visible);
    }

private:
    static float PixelsPerUnit() {
        const Vec2 ratio = Vec2(Screen::Size()) / kDesignSize;
        // The tighter axis decides: 1080 by 2400 gives ratios of 1 and 1.25, hence 1.
        return std::min(ratio.x, ratio.y);
    }

    std::optional<AdResponse> response_;
    Ref<Node> canvas_;
};

void LocalAdNetwork::Initialize(std::function<void(const AdapterStates&)> onFinished) {
    // Set at once, so IsInitialized is already true while `onFinished` is still waiting for the
    // delay.
    initialized_ = true;
    Services::Post([onFinished = std::move(onFinished)] { onFinished({{kAdapter, "Ready"}}); }, delaySeconds);
}

std::string LocalAdNetwork::TestUnit(AdFormat format) const {
    return fmt::format("test-unit/00000{}", static_cast<int>(format));
}

void LocalAdNetwork::Serve(AdFormat format, const std::string& unit,
                           std::function<void(std::optional<AdResponse>)> answer) {
    // Makes room before adding, which holds the history to the latest 200 requests of all formats
    // together.
    if (requests_.size() == kKeptRequests) requests_.erase(requests_.begin());
    requests_.push_back({format, unit, Time::RealNow()});
    const auto deliver = [this, answer = std::move(answer)] {
        // Checked on delivery and not on request, so going offline during the delay also ends in
        // no fill.
        if (!hasFill || !System::IsOnline()) return answer(std::nullopt);
        // Only filled requests raise the counter, so the ids run test-response-1, test-response-2
        // without gaps.
        answer(AdResponse{fmt::format("test-response-{}", ++served_), kAdapter});
    };
    Services::Post(deliver, delaySeconds);
}

void LocalAdNetwork::LoadAd(AdFormat format, const std::string& unit, OnLoaded onLoaded) {
    Serve(format, unit, [this, format, onLoaded = std::move(onLoaded)](std::optional<AdResponse> response) {
        // The caller gets either an ad or an error, never both.
        if (!response) return onLoaded(nullptr, AdError{kNoFill, "No fill"});
        onLoaded(std::make_shared<Card>(*this, format, std::move(*response)), std::nullopt);
    });
}

std::shared_ptr<BannerView> LocalAdNetwork::LoadBanner(AdFormat format, const std::string& unit, AdEvents events) {
    const auto strip = std::make_shared<Strip>(format, std::move(events));
    // Forgets banners whose owners have dropped them, so that the list does not grow with each
    // load.
    std::erase_if(strips_, [](const auto& old) { return old.expired(); });
    // The request holds the banner weakly: a caller that drops it before the answer hears neither
    // `loaded` nor `failed`.
    Serve(format, unit, [weak = strips_.emplace_back(strip)](std::optional<AdResponse> response) {
        const std::shared_ptr<Strip> loading = weak.lock();
        if (!loading) return;
        if (!response) return loading->events.failed({kNoFill, "No fill"});
        loading->Fill(std::move(*response));
        loading->events.loaded();
        // An impression is paid a moment after the view has come up.
        Services::Post(
            [weak] {
                // Looked up again, since the banner may have been dropped after it loaded.
                if (const auto shown = weak.lock()) shown->events.paid(TestValue(shown->format));
            },
            0.1f);
    });
    return strip;
}

std::vector<int> LocalAdNetwork::SecondsBetweenRequests(AdFormat format) const {
    std::vector<int> gaps;
    std::optional<float> last;
    for (const Request& request : requests_) {
        if (request.format != format) continue;
        // The first request has nothing to be measured from, so n requests give n - 1 gaps. Times
        // of 1, 31.5 and 92 give 30 and 60, as fractions are cut off.
        if (last) gaps.push_back(FloorToInt(request.time - *last));
        last = request.time;
    }
    return gaps;
}

bool LocalAdNetwork::IsBannerVisible(AdFormat format) const {
    return std::ranges::any_of(strips_, [format](const auto& weak) {
        const std::shared_ptr<Strip> strip = weak.lock();
        return strip && strip->format == format && strip->IsVisible();
    });
}

// Clicks every visible banner, of whichever format, and does nothing when there is none.
void LocalAdNetwork::ClickBanner() {
    for (const auto& weak : strips_) {
        const std::shared_ptr<Strip> strip = weak.lock();
        if (!strip || !strip->IsVisible()) continue;
        // A banner that is dropped meanwhile reports no more.
        const auto report = [weak](std::function<void()> AdEvents::* event) {
            return [weak, event] {
                if (const auto clicked = weak.lock()) (clicked->events.*event)();
            };
        };
        Services::Post(report(&AdEvents::clicked));
        Services::Post(report(&AdEvents::opened));
        // The delay stands for the time spent on the page before coming back.
        Services::Post(report(&AdEvents::closed), delaySeconds);
    }
}

void LocalAdNetwork::RunAtNextUpdate(std::function<void()> action) { Services::Post(std::move(action)); }

void LocalAdNetwork::OpenInspector(std::function<void(const std::optional<AdError>&)> onClosed) {
    // The count in the text is taken when this runs. `onClosed` then gets nothing once the
    // inspector is closed, or an error if it could not open.
    Services::Post([this, onClosed = std::move(onClosed)] {
        const bool opened = Overlay::Open({.kind = "interstitial",
                                           .title = "Ad inspector",
                                           .body = fmt::format("Test ads served in this run: {}", served_),
                                           .choices = {{"Close", "Close"}},
                                           .onClosed = [onClosed](const std::string&) { onClosed(std::nullopt); }});
        if (!opened) onClosed(AdError{kCannotShow, "Something else covers the screen"});
    });
}

}  // namespace Platform
