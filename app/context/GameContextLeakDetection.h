#pragma once
// A counting marker of the game scene's context, bound as an eager single by
// GameContextLeakDetectionInstaller: construction adds one to the class-wide
// count and destruction (the release of the context) takes one away. Any
// thread may read the count.

#include <atomic>

namespace app {

class GameContextLeakDetection {
public:
    GameContextLeakDetection() { ++_instanceCount; }
    ~GameContextLeakDetection() { --_instanceCount; }
    GameContextLeakDetection(const GameContextLeakDetection&) = delete;
    GameContextLeakDetection& operator=(const GameContextLeakDetection&) = delete;

    static int GetInstanceCount() { return _instanceCount.load(); }

private:
    static inline std::atomic<int> _instanceCount{0};
};

}  // namespace app
