/*
 * Converts points between screen pixels, viewport fractions and world space, and looks up cameras
 * in the current Host's list. Viewport space is the meeting point: the screen-to-world,
 * world-to-screen and screen ray methods each chain two conversions through it. The pixel
 * rectangle is computed from the Screen size on each call, so a resize shows up in the next
 * conversion.
 */
#include "platform/engine/render/Camera.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/detail/HostImpl.h"

namespace platform::engine {

Camera* Camera::main() {
    for (Camera* camera : Host::Current().Internal().cameras) {
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> active;
    for (Camera* camera : Host::Current().Internal().cameras) {
        if (camera->isActiveAndEnabled()) active.push_back(camera);
    }
    return active;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

// Adding 0.5 before the cast rounds to the nearest pixel: a width of 959.7 gives 960, where
// truncation alone would give 959.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

// A set aspect wins over the pixel rectangle. Otherwise a half-width rect on a 1920 x 1080 screen
// gives 960 / 1080, about 0.89. A rectangle without height gives 1, which avoids a division by
// zero.
float Camera::aspect() const {
    if (_aspect) return *_aspect;
    Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

// With size 5 and aspect 2, viewport (1, 0.5, 3) becomes local (10, 0, 3), which is then rotated
// and moved by the camera's position. The transform's scale takes no part.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float halfHeight = _orthographicSize;
    float halfWidth = _orthographicSize * aspect();
    Vector3 local{(viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

// Undoes ViewportToWorldPoint in reverse order, so the position must be subtracted before the
// inverse rotation. A view without width or height maps to the centre, 0.5, on that axis.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    float halfHeight = _orthographicSize;
    float halfWidth = _orthographicSize * aspect();
    return {halfWidth != 0.0f ? local.x / (2.0f * halfWidth) + 0.5f : 0.5f,
            halfHeight != 0.0f ? local.y / (2.0f * halfHeight) + 0.5f : 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect pixels = pixelRect();
    return {pixels.width != 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f,
            pixels.height != 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

// The view is orthographic, so rays from different points are parallel and differ only in their
// origin.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    return Ray(origin, transform().forward());
}

void Camera::DescribeFields(FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("orthographicSize", _orthographicSize);
    fields.Field("nearClipPlane", _near);
    fields.Field("farClipPlane", _far);
    fields.Field("depth", _depth);
    fields.Field("backgroundColor", _backgroundColor);
    fields.Field("cullingMask", _cullingMask);
    // A Vector4 carries the rectangle through JSON: its z holds the width and its w the height.
    fields.Custom(
        "rect", "[x, y, width, height]",
        [this](const nlohmann::json& value) {
            Vector4 rect;
            from_json(value, rect);
            _rect = {rect.x, rect.y, rect.z, rect.w};
        },
        [this] { return field_detail::Codec<Vector4>::Write({_rect.x, _rect.y, _rect.width, _rect.height}); });
    fields.Field("aspect", _aspect);
}

}  // namespace platform::engine
