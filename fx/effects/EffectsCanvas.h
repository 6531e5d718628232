#pragma once
// Where the level effects that live on the HUD put their objects: a named
// child of the level's game canvas. For the effect installers' sources only.

#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/framework/canvases/UIGameCanvas.h"

#include <string>

namespace fx {

// DiException naming the installer and the path when the canvas lacks the child.
inline platform::engine::SceneObject& GameCanvasChild(platform::di::DiContainer& container, const char* installer,
                                                      const char* path) {
    platform::engine::SceneObject* child = container.Resolve<ui::UIGameCanvas>().GetChildTransform(path);
    if (child == nullptr) {
        throw platform::di::DiException(std::string(installer) + ": the HUD canvas has no child \"" + path + "\"");
    }
    return *child;
}

}  // namespace fx
