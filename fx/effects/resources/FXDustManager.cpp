/*
 * Keeps a list pairing each object with its pooled cloud, which Show adds to and Hide removes
 * from.
 */
#include "fx/effects/resources/FXDustManager.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"

#include <algorithm>

namespace fx {

void FXDustManager::Show(platform::engine::SceneObject& go) {
    // An address alone can be reused by a new object after the old one is destroyed, so the
    // reference must still lead to the same object too.
    const auto same = [&go](const Entry& entry) { return entry.key == &go && entry.owner.Get() == &go; };
    if (std::any_of(_fxDusts.begin(), _fxDusts.end(), same)) return;
    FXDust* dust = _dustPool.Spawn(go.transform().position() + platform::engine::Vector3(0.0f, 0.0f, 10.0f));
    _fxDusts.push_back({&go, &go, dust});
}

void FXDustManager::Hide(platform::engine::SceneObject& go) {
    auto it = std::find_if(_fxDusts.begin(), _fxDusts.end(),
                           [&go](const Entry& entry) { return entry.key == &go && entry.owner.Get() == &go; });
    if (it == _fxDusts.end()) return;
    // Copied out first, since erasing the entry destroys the reference it holds.
    platform::engine::ObjectRef<FXDust> dust = it->dust;
    _fxDusts.erase(it);
    if (FXDust* live = dust.Get()) _dustPool.Despawn(live);
}

}  // namespace fx
