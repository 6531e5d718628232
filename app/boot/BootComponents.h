#pragma once
// Registers the boot scene's components ("Initialize", "AutoLoadScene") with
// a Host's registry. They run before any container, so they are not made for
// injection. Names already registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace app {

void RegisterBootComponents(platform::engine::ComponentRegistry& registry);

}  // namespace app
