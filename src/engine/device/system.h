#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/device/device.h"
#include "engine/reactive/subscription.h"

/// The device and the installed app, as the rest of the program sees them.
namespace Engine::System {

PlatformKind Platform();
int MemoryMb();
Language DeviceLanguage();
Reachability Network();
bool IsOnline();

/// 32 hexadecimal digits, drawn at random on first use and kept in the data folder. It identifies no hardware.
std::string DeviceId();

std::string_view AppVersion();
std::string_view PackageId();

bool HasVibrator();
/// Nothing happens without a vibrator, or for a length of 0 or less.
void Vibrate(std::int64_t milliseconds);

/// Opens an http or https address in the browser. Anything else is logged and gives false.
bool OpenLink(const std::string& url);

/// Fetches an http or https address and calls `done` on a later frame, unless the handle was disposed.
Subscription Download(const std::string& url, std::function<void(const DownloadResult&)> done);

/// Closes the app after this frame, as the window's close button does.
void Quit();

}  // namespace Engine::System
