/*
 * Reads and writes the display's facts and pacing directly on the current world's device and keeps
 * no copy of them.
 */
#include "engine/device/screen.h"

#include "engine/device/device.h"

namespace Engine::Screen {

Vec2Int Size() { return Device::Current().facts.screenSize; }
int Width() { return Size().x; }
int Height() { return Size().y; }
// Without a reported safe area this is the whole screen, as with the default facts: corner (0, 0),
// size 540 by 960.
Rect SafeArea() { return Device::Current().facts.safeArea.value_or(Rect{Vec2(0), Vec2(Size())}); }
float Dpi() { return Device::Current().facts.dpi; }
int RefreshRate() { return Device::Current().facts.refreshRate; }

int TargetFrameRate() { return Device::Current().pacing.targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { Device::Current().pacing.targetFrameRate = framesPerSecond; }
int VSyncCount() { return Device::Current().pacing.vSyncCount; }
void SetVSyncCount(int count) { Device::Current().pacing.vSyncCount = count; }

}  // namespace Engine::Screen
