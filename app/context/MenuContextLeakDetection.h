#pragma once
// A counting marker of the menu scene's context, bound as an eager single by
// MenuContextLeakDetectionInstaller: construction adds one to the class-wide
// count and destruction (the release of the context) takes one away. Any
// thread may read the count.

#include <atomic>

namespace app {

class MenuContextLeakDetection {
public:
    MenuContextLeakDetection() { ++_instanceCount; }
    ~MenuContextLeakDetection() { --_instanceCount; }
    MenuContextLeakDetection(const MenuContextLeakDetection&) = delete;
    MenuContextLeakDetection& operator=(const MenuContextLeakDetection&) = delete;

    static int GetInstanceCount() { return _instanceCount.load(); }

private:
    static inline std::atomic<int> _instanceCount{0};
};

}  // namespace app
