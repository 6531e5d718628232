/*
 * Turns a screen size into a camera size that is constant at both ends and linear in between.
 */
#include "app/cameras/CameraAspectRatioCalculator.h"

#include "platform/engine/host/Screen.h"

namespace app {

namespace {
constexpr float kWideAspect = 1.5f;
constexpr float kTabletAspect = 1.3333334f;
constexpr float kWideSize = 8.0f;
constexpr float kTabletSize = 9.0f;
constexpr float kAspectPerUnit = 0.16666663f;
}  // namespace

float CameraAspectRatioCalculator::GetOrthoSize() {
    return GetOrthoSize(platform::engine::Screen::width(), platform::engine::Screen::height());
}

float CameraAspectRatioCalculator::GetOrthoSize(int screenWidth, int screenHeight) {
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    if (aspect >= kWideAspect) return kWideSize;
    if (aspect <= kTabletAspect) return kTabletSize;
    // The divisor is the distance between the two aspect limits, so the result runs from 9 down to
    // 8: an aspect of 1.4 gives 9 - 0.0667 / 0.1667, about 8.6.
    return kTabletSize - (aspect - kTabletAspect) / kAspectPerUnit;
}

}  // namespace app
