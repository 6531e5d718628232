#pragma once
// The source of real time for Time::realtimeSinceStartup. Tests inject a
// fake one so runs are reproducible.

#include <chrono>

namespace platform::engine {

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since an arbitrary, fixed origin; never decreases.
    virtual double Now() const = 0;
};

class SteadyClock final : public IClock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace platform::engine
