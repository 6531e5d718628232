#pragma once
// The pointing arrow over the map: each Show spawns its own pooled arrow
// image at the position, which fades in, hops twice (1.0 high) and fades
// out over 1.2 s, then goes back to the pool. Arrows shown together do not
// affect each other.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/di/Inject.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/ui/graphics/Image.h"

namespace fx {

class FXArrowManager {
public:
    static constexpr float kSeconds = 1.2f;

    class Pool : public platform::di::ComponentMemoryPool<platform::ui::Image> {
    protected:
        void Reinitialize(platform::ui::Image*) override {}
    };

    using Inject = platform::di::Inject<Pool&>;
    explicit FXArrowManager(Pool& arrowPool) : _arrowPool(arrowPool) {}

    void Show(const platform::engine::Vector3& position);

private:
    Pool& _arrowPool;
};

}  // namespace fx
