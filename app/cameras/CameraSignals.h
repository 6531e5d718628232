#pragma once
// Shake requests for the main camera, declared by CameraManagerInstaller.

namespace app {

struct CameraShakedSignal {
    float Time = 0.0f;  // seconds
};

struct CameraSmoothShakedSignal {
    float Time = 0.0f;  // seconds
    float Intensity = 0.0f;
};

}  // namespace app
