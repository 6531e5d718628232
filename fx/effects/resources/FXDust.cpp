/*
 * Places a pooled dust cloud and plays its particles, then stops them when the pool takes it back.
 */
#include "fx/effects/resources/FXDust.h"

#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"

namespace fx {

void FXDust::Construct() { _particleSystem = gameObject().GetComponentInChildren<platform::engine::ParticleSystem>(true); }

void FXDust::Reinitialize(platform::engine::Vector3 position) {
    transform().SetPosition(position);
    // A template without a particle system is tolerated: the cloud is still placed and scaled.
    if (_particleSystem != nullptr) _particleSystem->Play(true);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void FXDust::Despawned() {
    if (_particleSystem != nullptr) _particleSystem->Stop(true);
}

}  // namespace fx
