/*
 * Adds the camera components to a registry under the names that scene data uses.
 */
#include "app/cameras/CameraComponents.h"

#include "app/cameras/CameraEffectView.h"
#include "app/cameras/CameraView.h"
#include "app/cameras/MainCamera.h"
#include "app/cameras/NightEffect.h"
#include "platform/di/ComponentRegistration.h"

namespace app {

namespace {
template <class T>
void RegisterOnce(platform::engine::ComponentRegistry& registry, const char* name) {
    // The check lets the call be repeated, and a component registered earlier under the same name
    // keeps its place.
    if (!registry.Contains(name)) platform::di::RegisterComponent<T>(registry, name);
}
}  // namespace

void RegisterCameraComponents(platform::engine::ComponentRegistry& registry) {
    RegisterOnce<CameraView>(registry, "CameraView");
    RegisterOnce<CameraEffectView>(registry, "CameraEffectView");
    RegisterOnce<NightEffect>(registry, "NightEffect");
}

}  // namespace app
