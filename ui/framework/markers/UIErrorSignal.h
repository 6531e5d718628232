#pragma once
// The red flash over the HUD when a tap fails for lack of resources: tints
// its image to (1, 0, 0, 0.2) over 0.2 s and back to (1, 0, 0, 0) over 0.2 s.
// A flash already running is never restarted. Nothing calls it by itself: it
// subscribes to no signal.

#include "level/tasks/records/ResourceStack.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/ui/graphics/Image.h"

namespace level {
class ITaskTarget;
}

namespace ui {

class UIErrorSignal : public platform::engine::Behaviour,
                      public platform::di::IInitializable,
                      public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;

    void Construct();
    void Initialize() override {}
    void Dispose() override {}

    void OnNotEnoughResources(level::ITaskTarget* taskTarget, const level::ResourceStacks& stacks);

private:
    platform::engine::ObjectRef<platform::ui::Image> _image;
};

}  // namespace ui
