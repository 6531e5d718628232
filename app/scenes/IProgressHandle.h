#pragma once
// The progress of a scene load, 0 to 1, for the loading window's bar.
// BuildProgressHandle follows the engine's load of a shipped scene;
// AddressablesProgressHandle averages the three steps of a remote load
// (location lookup, scene load, dependency download), a step that was not
// started counting 0.

#include "platform/assets/AssetHandle.h"
#include "platform/assets/ResourceLocation.h"
#include "platform/engine/scene/AsyncOperation.h"

#include <memory>
#include <vector>

namespace app {

class IProgressHandle {
public:
    virtual ~IProgressHandle() = default;
    virtual float GetProgressPercent() const = 0;
};

class BuildProgressHandle final : public IProgressHandle {
public:
    float GetProgressPercent() const override { return AsyncOperation != nullptr ? AsyncOperation->progress() : 0.0f; }

    std::shared_ptr<platform::engine::AsyncOperation> AsyncOperation;
};

class AddressablesProgressHandle final : public IProgressHandle {
public:
    float GetProgressPercent() const override {
        return (LocationHandle.PercentComplete() + SceneHandle.PercentComplete() + DependenciesHandle.PercentComplete()) /
               3.0f;
    }

    platform::assets::AssetHandle<std::vector<platform::assets::ResourceLocation>> LocationHandle;
    platform::assets::AssetHandle<platform::assets::SceneInstance> SceneHandle;
    platform::assets::AssetHandle<bool> DependenciesHandle;
};

}  // namespace app
