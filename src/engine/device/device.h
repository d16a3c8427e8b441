#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/device/language.h"
#include "engine/math/vectors.h"

namespace Engine {

class AudioBackend;
class Graphics;
class Rasterizer;

enum class Reachability : int { NotReachable, CarrierData, LocalNetwork };
enum class PlatformKind : int { Desktop, Android, Ios };

/// What a device knows about itself. It keeps these up to date between frames.
struct DeviceFacts {
    /// In pixels, from the bottom left.
    Vec2Int screenSize{540, 960};
    /// Nothing when the whole screen is safe.
    std::optional<Rect> safeArea;
    float dpi = 160;
    int refreshRate = 60;
    int memoryMb = 4096;
    Language language = Language::English;
    PlatformKind platform = PlatformKind::Desktop;
    bool hasVibrator = false;
};

/// What the app asks of whoever paces its frames.
struct FramePacing {
    /// 0 or less is the display's rate, which is never exceeded.
    int targetFrameRate = 0;
    /// Above 0, a frame is shown for that many refreshes of the display and the target rate is ignored.
    int vSyncCount = 0;

    float FrameSeconds(int refreshRate) const;
};

/// The app as it is installed on the device.
struct AppIdentity {
    std::string name;
    std::string version;
    std::string packageId;
};

struct DownloadResult {
    std::string bytes;
    /// Empty on success.
    std::string error;
};

/// The machine that a world runs on; a platform implements it. Other code goes through `Screen` and `System`.
class Device {
public:
    /// The device of the current world.
    static Device& Current();

    virtual ~Device() = default;

    virtual Rasterizer& GetRasterizer() = 0;
    /// Null when frames are not drawn.
    virtual Graphics* GetGraphics() = 0;
    /// Null when nothing can be heard.
    virtual AudioBackend* GetAudio() = 0;

    virtual Reachability Network() = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    /// The address is known to be http or https.
    virtual void OpenLink(const std::string& url) = 0;
    /// Starts fetching an http or https address. The function returned is asked once a frame until it has the result;
    /// dropping it abandons the transfer.
    virtual std::function<std::optional<DownloadResult>()> StartDownload(const std::string& url) = 0;

    DeviceFacts facts;
    AppIdentity app;
    FramePacing pacing;
};

}  // namespace Engine
