/*
 * Checks how the kernel starts the app: views register at once and get their second phase when the
 * services are ready or the wait times out. Probe views and services write their calls into a list
 * kept per run, and each read empties it, so an expectation covers the calls since the previous
 * read. Scene nodes are added before launch, and simulated seconds carry the start-up forward.
 * Other cases read the analytics file, the lookup of services by type and the device class.
 */
#include <fstream>

#include "core/views/kernel_loaded_view.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/records/level_logs.h"
#include "support/framework/framework_test.h"

namespace Orvik {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace KernelProbes {

struct Calls : std::vector<std::string> {};

// Entries have the form "A registered", so a single list shows both the order and which node was
// called.
void Note(const Component& who, std::string_view what) {
    PerRun<Calls>().push_back(fmt::format("{} {}", who.GetNode().name, what));
}

/// What was noted since the last look.
std::vector<std::string> TakeCalls() { return std::exchange(PerRun<Calls>(), {}); }

struct View : BaseFrameworkView {
    void Register() override { Note(*this, "registered"); }
    void OnKernelLoaded() override { Note(*this, "loaded"); }

    ENGINE_TYPE(View, BaseFrameworkView, ())
};

struct SdkView : KernelLoadedView {
    void OnKernelLoaded() override { Note(*this, "loaded"); }

    ENGINE_TYPE(SdkView, KernelLoadedView, ())
};

// The service is filed under the type that GetThisType returns. A subclass that does not override
// it, such as the one below, is therefore filed under this base type.
struct Service : BaseService {
    const TypeInfo& GetThisType() const override { return TypeOf<Service>(); }
    void Register() override { Note(*this, "registered"); }

    ENGINE_TYPE(Service, BaseService, ())
};

struct DerivedService : Service {
    ENGINE_TYPE(DerivedService, Service, ())
};

// Scene data names these types as text, so they must be registered before a node can be built with
// them.
ENGINE_REGISTER(View, SdkView, Service, DerivedService);

}  // namespace KernelProbes

namespace {

using namespace KernelProbes;

class KernelTest : public FrameworkTest {
protected:
    // A service with forceInitialized off stays unready until a test calls SetInitialized, which
    // lets the test decide how long the kernel waits.
    void AddSlowService() {
        AddNode("Services",
                R"({"name": "Slow", "components": {"KernelProbes::Service": {"forceInitialized": false}}})");
    }

    // Frames run first so that pending records can reach the file. A file that does not exist yet
    // reads as an empty string.
    std::string AnalyticsFile() {
        RunFrames();
        std::ifstream file(dataFolder / "analytics.jsonl");
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

// The inactive view is left out of both phases and catches up on them in one go when it is
// activated. Callbacks come before the second phase of the views. The service registers about a
// second after the kernel is ready: not at 0.95 s, but within the next 0.1 s. Checking it again
// does not register it twice.
TEST_F(KernelTest, ViewsRunBothPhasesInOrderAndServicesRegisterAfterASecond) {
    AddNode("Services", R"({"name": "Service", "components": {"KernelProbes::Service": {}}})");
    AddNode("Root", R"([{"name": "A", "components": {"KernelProbes::View": {}}},
                        {"name": "B", "components": {"KernelProbes::View": {}}},
                        {"name": "Hidden", "active": false, "components": {"KernelProbes::View": {}}}])");
    Launch();
    EXPECT_THAT(TakeCalls(), ElementsAre("A registered", "B registered"));

    Kernel::KernelLoaded([] { Note(Root(), "callback"); });
    RunFrames();
    EXPECT_TRUE(Kernel::IsReady());
    EXPECT_THAT(TakeCalls(), ElementsAre("Root callback", "A loaded", "B loaded"));

    NodeNamed("Hidden")->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("Hidden registered", "Hidden loaded"));

    RunSeconds(0.95f);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    RunSeconds(0.1f);
    EXPECT_THAT(TakeCalls(), ElementsAre("Service registered"));
    Kernel::Resolve<Service>().CheckRegister();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

// Records posted before the services start are held back, so the file is still empty. They are
// written later in the order they were posted, after the first-open event. On the second start the
// device segment is not reported again, while the launch is.
TEST_F(KernelTest, TheStartUpEventsReachTheFileWithTheEarlyOnesInOrder) {
    Boot();
    for (const char* booster : {"first_booster", "second_booster"}) {
        Vostrel::VostrelLogUseBooster record;
        record.name = booster;
        record.Post();
    }
    EXPECT_EQ(AnalyticsFile(), "");

    StartServices();
    RunSeconds(6);
    EXPECT_THAT(AnalyticsFile(), ContainsRegex("app_loading.*my_first_open.*device_segment.*LaunchApp.*app_loading"));
    EXPECT_THAT(AnalyticsFile(), ContainsRegex("my_first_open.*first_booster.*second_booster"));

    std::filesystem::remove(dataFolder / "analytics.jsonl");
    Reboot();
    StartServices();
    EXPECT_THAT(AnalyticsFile(), AllOf(HasSubstr("LaunchApp"), Not(HasSubstr("device_segment"))));
}

// A view destroyed while the kernel waits must be dropped from the second phase, so only "Kept" is
// loaded. The slow service registers even though it is not ready.
TEST_F(KernelTest, ASlowServiceHoldsTheSecondPhaseBack) {
    AddSlowService();
    AddNode("Root", R"([{"name": "Doomed", "components": {"KernelProbes::View": {}}},
                        {"name": "Kept", "components": {"KernelProbes::View": {}}}])");
    Launch();
    NodeNamed("Doomed")->Destroy();
    RunSeconds(12);
    EXPECT_THAT(TakeCalls(), ElementsAre("Doomed registered", "Kept registered", "Slow registered"));

    Kernel::Resolve<Service>().SetInitialized(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("Kept loaded"));
    EXPECT_EQ(Log::CountOf(" is not ready "), 0);
}

// The wait ends at about 30 s: nothing is loaded at 29.9 s, and 0.4 s later the second phase has
// run. The kernel still does not count as ready, yet new views and callbacks are served at once
// from then on. When the service does become ready, the state changes but nobody is loaded a
// second time.
TEST_F(KernelTest, AServiceThatNeverGetsReadyTimesOutAndTheAppGoesOn) {
    AddSlowService();
    AddNode("Root", R"({"name": "Sdk", "components": {"KernelProbes::SdkView": {}}})");
    Launch();
    RunSeconds(29.9f);
    EXPECT_EQ(Log::CountOf(" is not ready "), 3);
    EXPECT_THAT(TakeCalls(), ElementsAre("Slow registered"));

    RunSeconds(0.4f);
    EXPECT_EQ(Log::CountOf(" is not ready "), 5);
    EXPECT_EQ(Log::CountOf("time out CheckService ready"), 1);
    EXPECT_THAT(AnalyticsFile(), HasSubstr("service_not_ready"));
    EXPECT_FALSE(Kernel::IsReady());

    Make<View>();
    Kernel::KernelLoaded([] { Note(Root(), "callback"); });
    EXPECT_THAT(TakeCalls(), ElementsAre("Sdk loaded", "Made registered", "Made loaded", "Root callback"));

    Root().CheckConsent();
    Kernel::Resolve<Service>().SetInitialized(true);
    RunSeconds(0.15f);
    EXPECT_TRUE(Kernel::IsReady());
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

// 18000 frames are about five minutes at either rate. 59 goes down to 57, which is 19 * 3, and 61
// goes down to 60.
TEST_F(KernelTest, TheFrameRateIsReportedRoundedDownToAMultipleOfThree) {
    Boot();
    for (const auto& [rate, reported] : {std::pair{59, "57"}, {61, "60"}}) {
        for (int frame = 0; frame < 18000; ++frame) world->Frame(1.0f / static_cast<float>(rate));
        EXPECT_THAT(AnalyticsFile(), ContainsRegex(fmt::format(R"(statistics.*"fps_value":"{}")", reported))) << rate;
    }
}

// The service is filed under its base type, so asking for the exact subclass throws, while
// ResolveDirty still finds the same object.
TEST_F(KernelTest, ASubclassIsFoundUnderTheKeyOfItsBase) {
    AddNode("Services", R"({"name": "Derived", "components": {"KernelProbes::DerivedService": {}}})");
    Boot();
    EXPECT_EQ(Kernel::ResolveDirty<DerivedService>().Get(), &Kernel::Resolve<Service>());
    EXPECT_THROW(Kernel::Resolve<DerivedService>(), std::out_of_range);
}

// The limits belong to the higher class: 3000 is no longer low end, and 7000 is already high end.
// The restart is needed because the class is worked out at start-up.
TEST_F(KernelTest, TheDeviceIsClassedByItsMemory) {
    using enum DeviceSegment;
    for (const auto& [megabytes, segment] :
         {std::pair{2999, low_end}, {3000, mid_range_low}, {6999, mid_range_high}, {7000, high_end}}) {
        device.facts.memoryMb = megabytes;
        Reboot();
        EXPECT_EQ(Kernel::segment(), segment) << megabytes;
    }
}

}  // namespace
}  // namespace Orvik
