#pragma once
// The root of an interface: the graphics below it are drawn on, and hit by
// pointers at, the screen. A screen-space overlay canvas covers the whole
// screen; a camera canvas covers its camera's pixel rectangle (the whole
// screen without a camera) and stands planeDistance in front of the camera,
// so its points have world positions too (ScreenToWorldPoint and back).
// World-space canvases are not modelled. One unit of a rect transform below
// a root canvas is scaleFactor() screen pixels (its CanvasScaler; 1 without).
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
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"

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
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    // The outermost enabled canvas at or above this one.
    Canvas& rootCanvas();
    // The screen pixels the canvas covers.
    engine::Rect pixelRect() const;
    // Screen pixels per layout unit: the scaler's on a root canvas, the root
    // canvas's below it.
    float scaleFactor() const;
    // The camera a camera canvas is drawn by, nullptr for an overlay (or a
    // camera canvas without a live camera, which acts as one).
    engine::Camera* drawingCamera() const;

    // World positions of the canvas's screen points: an overlay canvas's
    // world is the screen (z 0); a camera canvas's points lie planeDistance
    // in front of its camera. WorldToScreenPoint undoes ScreenToWorldPoint.
    engine::Vector3 ScreenToWorldPoint(engine::Vector2 screen) const;
    engine::Vector2 WorldToScreenPoint(const engine::Vector3& world) const;

    // "renderMode" ("ScreenSpaceOverlay", "ScreenSpaceCamera" or 0/1),
    // "sortingOrder", "planeDistance".
    void ReadFields(const nlohmann::json& fields) override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    engine::ObjectRef<engine::Camera> _worldCamera;
    float _planeDistance = 100.0f;
};

}  // namespace platform::ui
