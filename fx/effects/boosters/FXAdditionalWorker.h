#pragma once
// The pooled interface icon that pops up or flies while the pre-level
// boosters are applied. Spawned at a position with a worker type: active,
// opaque white, unit scale, and the worker's icon asked for. SetIcon puts
// another icon on it; an answer of the locator that arrives after a later
// SetIcon or after the icon was taken back is dropped, so the icon last set
// is the one that stays.

#include "level/workers/worker/EWorkerType.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"

#include <cstdint>
#include <string>

namespace platform::ui {
class Image;
}
namespace ui {
class IUIIconLocator;
}

namespace fx {

class FXAdditionalWorker : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<FXAdditionalWorker, platform::engine::Vector3,
                                                          level::EWorkerType> {
    protected:
        void OnDespawned(FXAdditionalWorker* item) override;
    };

    platform::engine::ObjectRef<platform::ui::Image> Image;

    void Construct(ui::IUIIconLocator& uiIconLocator);
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Reinitialize(const platform::engine::Vector3& position, level::EWorkerType workerType) {
        Spawned(position, workerType);
    }
    void Spawned(const platform::engine::Vector3& position, level::EWorkerType workerType);
    void Despawned();
    void ReverseImage();
    void SetIcon(const std::string& icon);

private:
    ui::IUIIconLocator* _uiIconLocator = nullptr;
    // Counts the icons asked for or set; an answer for an older one is stale.
    std::uint32_t _iconSerial = 0;
};

}  // namespace fx
