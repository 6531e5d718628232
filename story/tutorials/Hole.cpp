/*
 * Draws a hole through an image's material by writing its centres, radii and alpha as shader
 * properties. Each Show converts world coordinates to viewport ones, writes them through ShowHole
 * and then fades the alpha in; Hide fades it out. Awake must come first, since it finds the image
 * and the property ids that the other methods use.
 */
#include "story/tutorials/Hole.h"

#include "app/cameras/CameraView.h"
#include "app/cameras/InterfaceCamera.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ShaderPropertyId.h"
#include "platform/ui/graphics/Image.h"

#include <cmath>

namespace story {

using platform::engine::MaterialById;
using platform::engine::ShaderPropertyId;
using platform::engine::Vector3;

void Hole::Awake() {
    _alphaId = ShaderPropertyId::PropertyToID("_Alpha");
    _hole1Id = ShaderPropertyId::PropertyToID("_Hole1");
    _widthId = ShaderPropertyId::PropertyToID("_Width");
    _heightId = ShaderPropertyId::PropertyToID("_Height");
    _renderer = GetComponent<platform::ui::Image>();
    _originalAlpha = kOriginalAlpha;
    SetAlpha(kOriginalAlpha);
}

void Hole::Construct(app::InterfaceCamera* interfaceCamera) { _interfaceCamera = interfaceCamera; }

platform::ui::Image* Hole::Renderer() { return _renderer; }

// The material itself holds the current alpha, so a fade starts from whatever was last written
// there.
float Hole::Alpha() { return _renderer != nullptr ? MaterialById::GetFloat(_renderer->material(), _alphaId) : 0.0f; }

void Hole::SetAlpha(float alpha) {
    if (_renderer != nullptr) MaterialById::SetFloat(_renderer->material(), _alphaId, alpha);
}

// Without an interface camera the points are taken as viewport points already.
Vector3 Hole::Viewport(const Vector3& world) const {
    app::CameraView* view = _interfaceCamera != nullptr ? _interfaceCamera->GetView() : nullptr;
    platform::engine::Camera* camera = view != nullptr ? view->GetEngineView() : nullptr;
    return camera != nullptr ? camera->WorldToViewportPoint(world) : world;
}

void Hole::SetRadii(float radiusX, float radiusY) {
    // The camera converts points, not lengths, so each radius is the distance between the
    // converted origin and a point one radius away. If x converts to 0.5 and 0.6, the width is
    // 0.1.
    const Vector3 o = Viewport({0, 0, 0});
    const Vector3 w = Viewport({radiusX, radiusY, 0});
    if (_renderer == nullptr) return;
    MaterialById::SetFloat(_renderer->material(), _widthId, std::fabs(o.x - w.x));
    MaterialById::SetFloat(_renderer->material(), _heightId, std::fabs(o.y - w.y));
}

// A single hole is a pair whose two centres coincide.
void Hole::ShowHole(float x, float y, float radiusX, float radiusY) { ShowHole(x, y, x, y, radiusX, radiusY); }

void Hole::ShowHole(float x1, float y1, float x2, float y2, float radiusX, float radiusY) {
    const Vector3 a = Viewport({x1, y1, 0});
    const Vector3 b = Viewport({x2, y2, 0});
    // Packed as both x values, then both y values, not as two points in turn.
    if (_renderer != nullptr) MaterialById::SetVector(_renderer->material(), _hole1Id, {a.x, b.x, a.y, b.y});
    SetRadii(radiusX, radiusY);
    SetAlpha(0);
}

void Hole::FadeTo(float alpha) {
    // Completes a running fade first, so that two tweens do not write the same alpha.
    if (_sequence.IsActive()) _sequence.Complete();
    _sequence = platform::tween::Tween::To([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, alpha,
                                           kFadeSeconds)
                    .SetTarget(gameObject());
}

void Hole::Show(const Vector3& position, float radiusX, float radiusY) {
    ShowHole(position.x, position.y, radiusX, radiusY);
    FadeTo(_originalAlpha);
}

void Hole::Show(const Vector3& position1, const Vector3& position2, float radiusX, float radiusY) {
    ShowHole(position1.x, position1.y, position2.x, position2.y, radiusX, radiusY);
    FadeTo(_originalAlpha);
}

void Hole::Hide() {
    // An inactive object is not on screen, so no fade is started and the alpha stays as it is.
    if (!gameObject().activeInHierarchy()) return;
    FadeTo(0);
}

// Switches only the image; the alpha, the hole's shape and any running fade are left alone.
void Hole::Enable(bool enabled) {
    if (_renderer != nullptr) _renderer->SetEnabled(enabled);
}

}  // namespace story
