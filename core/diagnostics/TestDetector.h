#pragma once
// Test mode: the active scene's name begins with "InitTest" and its document
// does not lie inside the DI container's own folder (platform/di), whose test
// scenes are not the game's. The input installer then binds the test input
// manager and the scene manager switches scenes directly.

namespace core {

class TestDetector {
public:
    static bool CheckTestMode();
};

}  // namespace core
