#include "platform/engine/host/Time.h"

#include "platform/engine/detail/HostImpl.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::engine {

namespace {
detail::HostImpl& Impl() { return Host::Current().Internal(); }
}  // namespace

float Time::deltaTime() { return Impl().time.deltaTime; }
float Time::unscaledDeltaTime() { return Impl().time.unscaledDeltaTime; }
float Time::timeScale() { return Impl().time.timeScale; }
void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f)
        throw std::invalid_argument("time scale must be finite and >= 0, got " + std::to_string(scale));
    Impl().time.timeScale = scale;
}
float Time::time() { return static_cast<float>(Impl().time.time); }
double Time::timeAsDouble() { return Impl().time.time; }
float Time::unscaledTime() { return static_cast<float>(Impl().time.unscaledTime); }
double Time::unscaledTimeAsDouble() { return Impl().time.unscaledTime; }
int Time::frameCount() { return Impl().time.frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() {
    detail::HostImpl& impl = Impl();
    return impl.clock->Now() - impl.clockStart;
}

}  // namespace platform::engine
