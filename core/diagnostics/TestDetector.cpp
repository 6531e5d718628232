/*
 * Recognises test mode from the active scene's name and path.
 */
#include "core/diagnostics/TestDetector.h"

#include <string>

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"

namespace core {

bool TestDetector::CheckTestMode() {
    const platform::engine::Scene scene = platform::engine::Scenes::GetActiveScene();
    if (!scene.name().starts_with("InitTest")) return false;
    // generic_string uses forward slashes on every platform, so one pattern is enough.
    return scene.path().generic_string().find("platform/di/") == std::string::npos;
}

}  // namespace core
