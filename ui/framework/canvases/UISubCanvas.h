#pragma once
// The menu scene's canvas for the menu windows and tabs. The container
// injects it from the scene (Construct: screen-space overlay, drawn by the
// interface camera where there is one).

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "ui/framework/canvases/ICanvas.h"

namespace app {
class InterfaceCamera;
}
namespace platform::ui {
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace platform::ui

namespace ui {

class UISubCanvas : public platform::engine::Behaviour, public ICanvas {
public:
    void Construct(app::InterfaceCamera* camera);

    platform::engine::Vector2 GetCanvasSize() const override;
    platform::engine::Vector2 GetCanvasScale() const override;

private:
    app::InterfaceCamera* _camera = nullptr;
    platform::engine::ObjectRef<platform::ui::Canvas> _canvas;
    platform::engine::ObjectRef<platform::ui::CanvasScaler> _canvasScaler;
    platform::engine::ObjectRef<platform::ui::RectTransform> _rectTransform;
};

}  // namespace ui
