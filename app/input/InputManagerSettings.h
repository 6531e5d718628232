#pragma once
// Designer values of the input installer asset.

#include <string>

namespace app {

struct InputManagerSettings {
    // Pick radius for presses and taps, world units.
    float RaycastRadius = 0.5f;
    // Pick radius for drops, read by the drop step of workers.
    float RaycastDropRadius = 2.0f;
    // Cursor pictures by name, read only by the mouse variant.
    std::string SimpleCursor;
    std::string TapCursor;
};

}  // namespace app
