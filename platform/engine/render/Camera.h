#pragma once
// An orthographic camera. It looks along its transform's forward axis (+z
// unturned) from its world position; the view is 2 * orthographicSize high
// and aspect times that wide; aspect follows the screen unless set. Screen
// points are pixels (origin bottom left) inside pixelRect; viewport points
// run 0..1 over the camera's rect; the z of a point is its distance in front
// of the camera. Camera::main() is the first active, enabled camera tagged
// "MainCamera", in creation order.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Ray.h"
#include "platform/engine/transform/Rect.h"
#include "platform/engine/transform/Vector3.h"

#include <optional>
#include <vector>

namespace platform::engine {

class Camera : public Behaviour {
public:
    static Camera* main();
    static std::vector<Camera*> allCameras();

    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    const Color& backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    // Normalised viewport rectangle on the screen.
    const Rect& rect() const { return _rect; }
    void SetRect(const Rect& rect) { _rect = rect; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // From the near plane, along the view.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    void DescribeFields(FieldVisitor& fields) override;

private:
    float _orthographicSize = 5.0f;
    std::optional<float> _aspect;
    float _near = 0.3f;
    float _far = 1000.0f;
    float _depth = 0.0f;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    int _cullingMask = ~0;
    Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace platform::engine
