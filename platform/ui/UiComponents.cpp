/*
 * Binds the component names that scene documents use to the C++ types behind them.
 * RegisterComponents makes one call per type, and each call goes through a small template that
 * asks the registry about the name before adding it. The registry passed in holds all the state,
 * so a second run over the same registry adds nothing.
 */
#include "platform/ui/UiComponents.h"

#include "platform/engine/objects/ComponentRegistry.h"
#include "platform/ui/events/BaseInput.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "platform/ui/layout/ScrollRect.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/graphics/Text.h"

namespace platform::ui {

namespace {
// The test looks at the name alone, not at T: if another type already holds "Image", that one
// stays and this T is skipped.
template <class T>
void RegisterOnce(engine::ComponentRegistry& registry, const char* name) {
    if (!registry.Contains(name)) registry.Register<T>(name);
}
}  // namespace

// The strings are what documents are matched against, so changing one breaks documents that use
// the old name, while renaming a class alone does not. A new component needs its include and a
// call here.
void RegisterComponents(engine::ComponentRegistry& registry) {
    RegisterOnce<Canvas>(registry, "Canvas");
    RegisterOnce<RectTransform>(registry, "RectTransform");
    RegisterOnce<CanvasGroup>(registry, "CanvasGroup");
    RegisterOnce<HorizontalLayoutGroup>(registry, "HorizontalLayoutGroup");
    RegisterOnce<VerticalLayoutGroup>(registry, "VerticalLayoutGroup");
    RegisterOnce<GridLayoutGroup>(registry, "GridLayoutGroup");
    RegisterOnce<ContentSizeFitter>(registry, "ContentSizeFitter");
    RegisterOnce<LayoutElement>(registry, "LayoutElement");
    RegisterOnce<ScrollRect>(registry, "ScrollRect");
    RegisterOnce<CanvasScaler>(registry, "CanvasScaler");
    RegisterOnce<Image>(registry, "Image");
    RegisterOnce<RectMask2D>(registry, "RectMask2D");
    RegisterOnce<Button>(registry, "Button");
    RegisterOnce<InputField>(registry, "InputField");
    RegisterOnce<Text>(registry, "Text");
    RegisterOnce<EventSystem>(registry, "EventSystem");
    RegisterOnce<BaseInput>(registry, "BaseInput");
    RegisterOnce<StandaloneInputModule>(registry, "StandaloneInputModule");
}

}  // namespace platform::ui
