#pragma once
// Dust clouds under objects: Show puts one at the object (10 units behind
// it), Hide takes it back; at most one per object, so a second Show of the
// same object keeps the cloud it has and a Hide of an object without one
// does nothing. Main thread only.

#include "fx/effects/resources/FXDust.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"

#include <vector>

namespace platform::engine {
class SceneObject;
}

namespace fx {

class FXDustManager {
public:
    using Inject = platform::di::Inject<FXDust::Pool&>;
    explicit FXDustManager(FXDust::Pool& dustPool) : _dustPool(dustPool) {}

    void Show(platform::engine::SceneObject& go);
    void Hide(platform::engine::SceneObject& go);
    int Shown() const { return static_cast<int>(_fxDusts.size()); }

private:
    struct Entry {
        platform::engine::ObjectRef<platform::engine::SceneObject> owner;
        const platform::engine::SceneObject* key = nullptr;
        platform::engine::ObjectRef<FXDust> dust;
    };

    FXDust::Pool& _dustPool;
    std::vector<Entry> _fxDusts;
};

}  // namespace fx
