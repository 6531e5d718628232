#pragma once
// A clock that moves only when told; HostHarness advances it by each step's dt.

#include "platform/engine/host/Clock.h"

namespace test_support {

class FakeClock final : public platform::engine::IClock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }
    void Set(double seconds) { _now = seconds; }

private:
    double _now = 1000.0;
};

}  // namespace test_support
