#pragma once
// The orthographic size both cameras take from the screen's aspect ratio
// a = width / height: 8 from a = 1.5 up (landscape phones), 9 up to 4:3
// (tablets, every portrait screen), falling linearly in between.

namespace app {

class CameraAspectRatioCalculator {
public:
    // For the current screen (platform::engine::Screen).
    static float GetOrthoSize();
    static float GetOrthoSize(int screenWidth, int screenHeight);
};

}  // namespace app
