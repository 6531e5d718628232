/*
 * Sets up a single interface event system that survives scene loads and removes the others found
 * at that moment; one arriving with a later scene is not handled here.
 */
#include "app/input/EventSystemManager.h"

#include "platform/engine/objects/Object.h"
#include "platform/ui/events/BaseInput.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/StandaloneInputModule.h"

namespace app {

using platform::engine::Object;
using platform::engine::SceneObject;

EventSystemManager::EventSystemManager() {
    SceneObject& host = SceneObject::Create("EventSystemManager");
    platform::ui::EventSystem& own = host.AddComponent<platform::ui::EventSystem>();
    host.AddComponent<platform::ui::BaseInput>();
    host.AddComponent<platform::ui::StandaloneInputModule>();
    Object::DontDestroyOnLoad(&host);
    _hostObject = host;
    // The search also finds the system just created, so without the comparison the new host would
    // be destroyed too.
    for (platform::ui::EventSystem* other : Object::FindObjectsOfType<platform::ui::EventSystem>(true)) {
        if (other != &own) Object::Destroy(&other->gameObject());
    }
}

}  // namespace app
