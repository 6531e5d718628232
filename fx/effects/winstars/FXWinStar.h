#pragma once
// One win star on the overlay canvas. Its rectangle's anchors of creation
// come back when it returns to its pool, so a borrower may lay it out freely.
// Two pools of the same template: Pool for the star show, PoolSecond for
// stars lent to other widgets.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"

namespace platform::ui {
class RectTransform;
}

namespace fx {

class FXWinStar : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<FXWinStar, platform::engine::Vector3> {
    protected:
        void OnDespawned(FXWinStar* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };
    class PoolSecond : public platform::di::ComponentMemoryPool<FXWinStar, platform::engine::Vector3> {
    protected:
        void OnDespawned(FXWinStar* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    void Construct();
    void Reinitialize(platform::engine::Vector3 position);
    void Despawned();
    platform::ui::RectTransform* GetRectTransform() const { return _rectTransform; }

private:
    platform::ui::RectTransform* _rectTransform = nullptr;
    platform::engine::Vector2 _anchorMax;
    platform::engine::Vector2 _anchorMin;
};

}  // namespace fx
