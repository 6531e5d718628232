#pragma once
// Registers the camera components that templates and scenes name
// ("CameraView", "CameraEffectView", "NightEffect") with a Host's registry,
// for injection as well (platform::di::RegisterComponent). Names already
// registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace app {

void RegisterCameraComponents(platform::engine::ComponentRegistry& registry);

}  // namespace app
