#pragma once
// The root of an interface: the graphics below it are drawn on, and hit by
// pointers at, the screen. A screen-space overlay canvas covers the whole
// screen; a camera canvas covers its camera's pixel rectangle (the whole
// screen without a camera). World-space canvases are not modelled. One unit
// of a rect transform below a canvas is one screen pixel (no scaler).
//
// Draw order, which the event system's ray cast reverses: canvases by
// sortingOrder, ties by their order in the scene walk (scenes in load order,
// the kept-objects scene last, parents before children); inside a canvas,
// the graphics in that walk order. A canvas below another canvas joins its
// root canvas (no nested sorting).

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Rect.h"

namespace platform::ui {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas : public engine::Behaviour {
public:
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    engine::Camera* worldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(engine::Camera* camera) { _worldCamera = camera; }

    // The outermost enabled canvas at or above this one.
    Canvas& rootCanvas();
    // The screen pixels the canvas covers.
    engine::Rect pixelRect() const;

    // "renderMode" ("ScreenSpaceOverlay", "ScreenSpaceCamera" or 0/1), "sortingOrder".
    void ReadFields(const nlohmann::json& fields) override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    engine::ObjectRef<engine::Camera> _worldCamera;
};

}  // namespace platform::ui
