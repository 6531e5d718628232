/*
 * Reads the frame times that Host::Step stored in the current host, so they hold still during a
 * frame.
 */
#include "platform/engine/host/Time.h"

#include "platform/engine/detail/HostImpl.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::engine {

namespace {
detail::HostImpl& TimeHost() { return Host::Current().Internal(); }
}  // namespace

float Time::deltaTime() { return TimeHost().time.deltaTime; }
float Time::unscaledDeltaTime() { return TimeHost().time.unscaledDeltaTime; }
float Time::timeScale() { return TimeHost().time.timeScale; }
void Time::SetTimeScale(float scale) {
    // Tested before the host is looked up. Zero is allowed: time() then stands still while
    // unscaledTime() goes on.
    if (!std::isfinite(scale) || scale < 0.0f)
        throw std::invalid_argument("time scale must be finite and >= 0, got " + std::to_string(scale));
    TimeHost().time.timeScale = scale;
}
// A float loses fine steps as the total grows; timeAsDouble() avoids this cast.
float Time::time() { return static_cast<float>(TimeHost().time.time); }
double Time::timeAsDouble() { return TimeHost().time.time; }
float Time::unscaledTime() { return static_cast<float>(TimeHost().time.unscaledTime); }
double Time::unscaledTimeAsDouble() { return TimeHost().time.unscaledTime; }
int Time::frameCount() { return TimeHost().time.frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() {
    detail::HostImpl& impl = TimeHost();
    // Read live from the clock, so two calls within one frame can differ.
    return impl.clock->Now() - impl.clockStart;
}

}  // namespace platform::engine
