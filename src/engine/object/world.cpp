/*
 * Runs the app as one world at a time: it steps through the phases of a frame, passes on
 * foreground changes and keeps the per-run objects. `PerRun` reaches the current world's table
 * through the `Detail` functions here, and the table makes an object when it is first asked for.
 * Teardown ends scenes, routines and tweens first, then destroys those objects while the world is
 * still current.
 */
#include "engine/object/world.h"

#include <atomic>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/object/errors.h"
#include "engine/object/lifecycle.h"
#include "engine/object/per_run.h"
#include "engine/physics/physics_world.h"
#include "engine/render/drawing.h"
#include "engine/scene/scene_list.h"
#include "engine/services/services.h"
#include "engine/storage/storage.h"
#include "engine/time/frame_clock.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer_dispatcher.h"

namespace Engine {
namespace {

World* currentWorld = nullptr;

}  // namespace

std::size_t Detail::NewPerRunSlot() {
    // Shared by successive worlds: a type keeps its slot number, while a new world starts with an
    // empty table. Atomic, because two types may ask for their first slot on different threads.
    static std::atomic<std::size_t> slots = 0;
    return slots++;
}

void* Detail::PerRunObject(std::size_t slot, void* (*create)(), void (*destroy)(void*)) {
    return World::Current().PerRunObject(slot, create, destroy);
}

World::World(WorldOptions options) : options_(std::move(options)) {
    // Thrown before `currentWorld` is touched, and a constructor that throws runs no destructor,
    // so the existing world stays current.
    if (currentWorld) throw std::logic_error("a world exists already");
    currentWorld = this;
    Random::Seed(options_.seed);
    WallClock::Set(options_.utcNow, options_.utcOffset);
}

World::~World() {
    PerRun<SceneList>().DestroyAll();
    PerRun<Scheduler>().EndAll();
    PerRun<TweenRunner>().EndAll();

    // Last made, first destroyed. A destructor may bring another one back, which then comes next.
    while (!residents_.empty()) {
        const Resident resident = residents_.back();
        residents_.pop_back();
        // The object has left both the list and its slot by the time it is destroyed, so a request
        // from inside its destructor makes a fresh one instead of returning the dying one.
        resident.destroy(std::exchange(perRun_[resident.slot], nullptr));
    }
    // Comes last because `PerRun`, used throughout the teardown, throws or fails without a current
    // world.
    currentWorld = nullptr;
}

World& World::Current() { return Require(currentWorld, "there is no world"); }

void World::Frame(float realSeconds) {
    // Both references stay good for the whole frame: the objects are on the heap, and growth of
    // the table moves only the pointers to them.
    Lifecycle& lifecycle = PerRun<Lifecycle>();
    Scheduler& scheduler = PerRun<Scheduler>();

    scheduler.RunLateArrivals();
    PerRun<FrameClock>().Advance(realSeconds);
    WallClock::Advance(TimeSpan::FromSeconds(Time::RealDelta()));

    Input::BeginFrame();
    PerRun<PointerDispatcher>().Run();
    lifecycle.RunFirstRuns();
    lifecycle.RunUpdates();
    scheduler.RunTimers();
    scheduler.RunRoutines();
    PerRun<TweenRunner>().Run();
    PerRun<PhysicsWorld>().DeliverContacts();
    scheduler.RunFrameRoutines();
    // What came to life during this frame has its first run before it is drawn.
    lifecycle.RunFirstRuns();
    lifecycle.RunLateUpdates();
    Services::DeliverCallbacks();
    Guarded("layout", Ui::UpdateLayout);
    if (Graphics* graphics = Device::Current().GetGraphics()) Drawing::DrawFrame(*graphics);
    scheduler.RunEndOfFrame();
    lifecycle.RunDestruction();
    PerRun<Storage>().CommitFrame();
}

void World::SetForeground(bool foreground) { SetPresence(foreground, covered_); }

void World::SetCovered(bool covered) { SetPresence(inFront_, covered); }

void World::SetPresence(bool inFront, bool covered) {
    const bool wasForeground = IsForeground();
    inFront_ = inFront;
    covered_ = covered;
    const bool foreground = IsForeground();
    // If the app is already covered, going to the back leaves it in the background as before, so
    // the hooks are not called a second time.
    if (foreground == wasForeground) return;

    if (!foreground) Input::FeedPointerCancel();
    Lifecycle& lifecycle = PerRun<Lifecycle>();
    if (foreground) lifecycle.SendAppPause(false);
    lifecycle.SendAppFocus(foreground);
    if (!foreground) lifecycle.SendAppPause(true);
}

bool World::Close() {
    RequestQuit();
    SetForeground(false);
    return PerRun<Storage>().CommitNow();
}

void World::Fail(std::string reason) {
    // The first reason is kept; a later one only repeats the request to quit.
    if (!failure_) failure_ = std::move(reason);
    RequestQuit();
}

void* World::PerRunObject(std::size_t slot, void* (*create)(), void (*destroy)(void*)) {
    if (slot >= perRun_.size()) perRun_.resize(slot + 1);
    if (!perRun_[slot]) {
        void* object = create();  // May itself ask for others, which moves the table.
        perRun_[slot] = object;
        // Listed after `create` returns, so whatever it asked for stands earlier and outlives it:
        // if A's constructor asks for B, the list reads B, A, and A is destroyed first.
        residents_.push_back({slot, destroy});
    }
    return perRun_[slot];
}

}  // namespace Engine
