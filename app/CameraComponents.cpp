/*
 * Registers the camera view components with the engine through the injection layer, leaving any
 * name already taken as it is.
 */
#include "app/CameraComponents.h"

#include "app/CameraEffectView.h"
#include "app/CameraView.h"
#include "app/MainCamera.h"
#include "app/NightEffect.h"
#include "platform/di/ComponentRegistration.h"

namespace app {

namespace {
// Type and name are passed separately, so the compiler cannot notice a mismatch between them.
template <class T>
void RegisterOnce(platform::engine::ComponentRegistry& registry, const char* name) {
    if (!registry.Contains(name)) platform::di::RegisterComponent<T>(registry, name);
}
}  // namespace

void RegisterCameraComponents(platform::engine::ComponentRegistry& registry) {
    RegisterOnce<CameraView>(registry, "CameraView");
    RegisterOnce<CameraEffectView>(registry, "CameraEffectView");
    RegisterOnce<NightEffect>(registry, "NightEffect");
}

}  // namespace app
