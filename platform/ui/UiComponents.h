#pragma once
// Registers the interface components with a Host's registry, so that scene
// documents and templates can name them: "Canvas", "RectTransform",
// "CanvasGroup", "Image", "Button", "EventSystem", "BaseInput",
// "StandaloneInputModule". Names already registered are left alone.

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::ui {

void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace platform::ui
