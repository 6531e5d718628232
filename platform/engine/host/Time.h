#pragma once
// Frame time of the current Host. Host::Step(dt) sets it at the start of the
// frame: unscaledDeltaTime = dt, deltaTime = dt * timeScale; time and
// unscaledTime add them up; frameCount counts steps (0 before the first).
// realtimeSinceStartup comes from the host's clock (a fake one in tests).

namespace platform::engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    // From the next frame on. std::invalid_argument for a negative or non-finite scale.
    static void SetTimeScale(float scale);
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static int frameCount();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
};

}  // namespace platform::engine
