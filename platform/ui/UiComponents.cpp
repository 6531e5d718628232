#include "platform/ui/UiComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/BaseInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/Text.h"

namespace platform::ui {

namespace {
template <class T>
void RegisterOnce(engine::ComponentRegistry& registry, const char* name) {
    if (!registry.Contains(name)) registry.Register<T>(name);
}
}  // namespace

void RegisterComponents(engine::ComponentRegistry& registry) {
    RegisterOnce<Canvas>(registry, "Canvas");
    RegisterOnce<RectTransform>(registry, "RectTransform");
    RegisterOnce<CanvasGroup>(registry, "CanvasGroup");
    RegisterOnce<Image>(registry, "Image");
    RegisterOnce<Button>(registry, "Button");
    RegisterOnce<Text>(registry, "Text");
    RegisterOnce<EventSystem>(registry, "EventSystem");
    RegisterOnce<BaseInput>(registry, "BaseInput");
    RegisterOnce<StandaloneInputModule>(registry, "StandaloneInputModule");
}

}  // namespace platform::ui
