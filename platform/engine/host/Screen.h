#pragma once
// The screen of the current Host, in pixels. The host owner sets it
// (Host::SetScreenSize, SetScreenDpi).

#include "platform/engine/transform/Rect.h"

namespace platform::engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The screen's part clear of notches and gesture bars, in pixels from the
    // lower-left corner: the whole screen unless the host set one.
    static Rect safeArea();
    // Seconds of idleness before the device dims the screen: SleepTimeout's
    // NeverSleep or SystemSetting. Headless hosts only keep the value.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

}  // namespace platform::engine
