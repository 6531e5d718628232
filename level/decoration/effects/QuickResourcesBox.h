#pragma once
// A map object that plays a box-opening animation at a place, calls back
// 1.2 s of game time later and hides itself when its animation ends.
//
// Protocol: Enable(position, callback) places and shows the box, plays its
// skeleton's configured animation once, fires BonusAudioPlaySignal
// (QuickResources, not ignoring the pause) and starts the callback routine on
// the box's own object: the callback runs only while the box is still shown.
// The end of the animation calls Disable, which hides the box.

#include "level/tasks/entities/MapEntity.h"
#include "platform/di/Inject.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/transform/Vector3.h"

#include <functional>

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class Template;
}
namespace platform::routines {
class Routine;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class QuickResourcesBox : public MapEntity {
public:
    using InjectBase = MapEntity;

    class Factory : public platform::di::PlaceholderFactory<QuickResourcesBox> {};

    // Makes boxes from their template through the container.
    class BoxFactory {
    public:
        BoxFactory(platform::di::DiContainer& container, const platform::engine::Template& prefab)
            : _container(container), _prefab(prefab) {}
        QuickResourcesBox* Create();

    private:
        platform::di::DiContainer& _container;
        const platform::engine::Template& _prefab;
    };

    void Construct(platform::di::Id<"anim", platform::anim::SkeletonAnimation*> boxAnimation,
                   platform::signals::SignalBus& signalBus);
    void Enable(platform::engine::Vector3 position, std::function<void()> callback);
    void Disable();

private:
    platform::routines::Routine CallCallback();

    platform::anim::SkeletonAnimation* _boxAnimation = nullptr;
    std::function<void()> _callback;
    platform::signals::SignalBus* _signalBus = nullptr;
};

}  // namespace level
