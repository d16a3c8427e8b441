/*
 * Answers questions about the device and the app from the current world's device, and checks
 * requests before passing them on. An address must look like a web address before the device gets
 * it, and a vibration needs a length and a vibrator. Downloads are polled by a world routine, and
 * the device id is kept in a save file.
 */
#include "engine/device/system.h"

#include <random>

#include "engine/core.h"
#include "engine/object/world.h"
#include "engine/storage/save_files.h"

namespace Engine::System {
namespace {

constexpr char kDeviceIdFile[] = "device_id";
constexpr std::size_t kDeviceIdLength = 32;

bool IsWebAddress(std::string_view url) {
    const std::string lower = ToLower(url);
    const bool hasScheme = lower.starts_with("http://") || lower.starts_with("https://");
    // Spaces, control characters and DEL are refused anywhere in the address. The parameter is
    // unsigned so that UTF-8 bytes from 0x80 up do not compare as negative and get refused too.
    return hasScheme && std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

bool IsDeviceId(std::string_view text) {
    return text.size() == kDeviceIdLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

Routine AwaitDownload(std::function<std::optional<DownloadResult>()> poll,
                      std::function<void(const DownloadResult&)> done) {
    std::optional<DownloadResult> result;
    while (!result) {
        // Waiting before the first poll keeps `done` from running inside `Download`, even when a
        // result is ready at once.
        co_await NextFrame();
        result = poll();
    }
    done(*result);
}

}  // namespace

PlatformKind Platform() { return Device::Current().facts.platform; }
int MemoryMb() { return Device::Current().facts.memoryMb; }
Language DeviceLanguage() { return Device::Current().facts.language; }
Reachability Network() { return Device::Current().Network(); }
bool IsOnline() { return Network() != Reachability::NotReachable; }

std::string DeviceId() {
    if (const auto stored = SaveFiles::Read(kDeviceIdFile); stored && IsDeviceId(*stored)) return *stored;
    // Reached both when nothing was read and when the stored text is not a valid id.
    SaveFiles::MoveAside(kDeviceIdFile);
    // A generator of its own, so that the game draws the same numbers on a first run as on any other.
    std::mt19937_64 generator(World::Current().Options().seed);
    // Drawn in a statement of its own, because the order in which arguments are evaluated is
    // unspecified and two draws in one call could swap the halves.
    const std::uint64_t high = generator();
    // Padding each half to 16 digits gives the 32 that `IsDeviceId` demands; a shorter id would be
    // replaced on the next read.
    std::string id = fmt::format("{:016x}{:016x}", high, generator());
    SaveFiles::Write(kDeviceIdFile, id);
    return id;
}

std::string_view AppVersion() { return Device::Current().app.version; }
std::string_view PackageId() { return Device::Current().app.packageId; }

bool HasVibrator() { return Device::Current().facts.hasVibrator; }

void Vibrate(std::int64_t milliseconds) {
    if (milliseconds > 0 && HasVibrator()) Device::Current().Vibrate(milliseconds);
}

bool OpenLink(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning(fmt::format("Not opened, because it is not a web address: {}", url));
        return false;
    }
    Device::Current().OpenLink(url);
    return true;
}

Subscription Download(const std::string& url, std::function<void(const DownloadResult&)> done) {
    // A refused address gets a poll that fails at once, so the caller hears of it through `done`,
    // as with a real transfer.
    std::function<std::optional<DownloadResult>()> poll = [] { return DownloadResult{.error = "Not a web address"}; };
    if (IsWebAddress(url)) poll = Device::Current().StartDownload(url);
    return StartWorldRoutine(AwaitDownload(std::move(poll), std::move(done)));
}

void Quit() { World::Current().RequestQuit(); }

}  // namespace Engine::System
