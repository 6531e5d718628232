/*
 * Searches the loaded scenes in index order and returns the first container held by a scene
 * context on the named object.
 */
#include "devtools/bot/BotLevelContainer.h"

#include "platform/di/SceneContext.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scenes.h"

namespace devtools {

platform::di::DiContainer* BotLevelContainer::Find() {
    for (int i = 0; i < platform::engine::Scenes::sceneCount(); ++i) {
        platform::engine::SceneObject* object = platform::engine::Scenes::GetSceneAt(i).FindObject("GameSceneContext");
        if (object == nullptr) continue;
        auto* context = object->GetComponent<platform::di::SceneContext>();
        // A missing component or a null container does not end the search; the remaining scenes
        // are still tried.
        if (context != nullptr && context->Container() != nullptr) return context->Container();
    }
    return nullptr;
}

}  // namespace devtools
