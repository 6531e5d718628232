#pragma once
// Fired by the scene load step before every scene load; declared by the
// window framework's installer (level packs and the menu background listen to
// the first, nothing to the second). The load step fires them only where they
// are declared.

#include "platform/engine/scene/AsyncOperation.h"

#include <memory>

namespace app {

struct LoadingLevelPrepareSignal {};

struct LoadingLevelStartedSignal {
    // The engine's load operation; empty (the step passes none).
    std::shared_ptr<platform::engine::AsyncOperation> AsyncOperation;
};

}  // namespace app
