#pragma once
// The screen of the current Host, in pixels. The host owner sets it
// (Host::SetScreenSize, SetScreenDpi).

namespace platform::engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
};

}  // namespace platform::engine
