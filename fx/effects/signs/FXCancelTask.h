#pragma once
// The pooled sign over a worker whose task was just cancelled: spawned
// opaque at the worker's place; its image is the first among its children.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

namespace platform::ui {
class Image;
}
namespace level {
class IWorker;
}

namespace fx {

class FXCancelTask : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<FXCancelTask, level::IWorker*> {};

    void Construct();
    void Reinitialize(level::IWorker* worker);
    platform::ui::Image* GetImage() const { return Image.Get(); }

    platform::engine::ObjectRef<platform::ui::Image> Image;
};

}  // namespace fx
