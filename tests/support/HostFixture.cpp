#include "tests/support/HostFixture.h"

namespace test_support {

HostHarness::HostHarness(const std::filesystem::path& contentPath)
    : _clock(std::make_shared<FakeClock>()), _random(kRandomSeed) {
    platform::engine::HostOptions options;
    options.contentPath = contentPath;
    options.persistentDataPath = _dataDir.path();
    options.clock = _clock;
    _host = std::make_unique<platform::engine::Host>(std::move(options));
    // One device for every test host, so the A/B tests' options are the same in every run.
    _host->Application().deviceUniqueIdentifier = "headless";
}

HostHarness::~HostHarness() { _host.reset(); }

void HostHarness::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        _clock->Advance(dt);
        _host->Step(dt);
    }
}

int HostHarness::StepSeconds(float seconds, float dt) {
    int frames = 0;
    for (double elapsed = 0.0; elapsed + 1e-9 < seconds; elapsed += dt) {
        Step(1, dt);
        ++frames;
    }
    return frames;
}

}  // namespace test_support
