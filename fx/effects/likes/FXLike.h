#pragma once
// One like on the overlay canvas: the thumbs-up on its own object, or the
// five-level streak's done mark on its child "Image" (SetDoneStrike5).

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector3.h"

namespace platform::ui {
class Image;
}

namespace fx {

class FXLike : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<FXLike, platform::engine::Vector3> {
    protected:
        void OnDespawned(FXLike* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    void Construct();
    void Reinitialize(platform::engine::Vector3 position);
    void SetDoneStrike5();
    void Despawned();

    platform::ui::Image* Like = nullptr;
    platform::ui::Image* Strike5 = nullptr;
};

}  // namespace fx
