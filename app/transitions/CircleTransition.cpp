/*
 * Animates a circular hole in the overlay image by changing a radius and passing it to the image's
 * material. Start shows the image at the first radius, Update waits out the delay and then moves
 * the radius, and both publish it through WriteParameters. The image is held by a reference that
 * is checked at each use, since the overlay can disappear during a wipe.
 */
#include "app/transitions/CircleTransition.h"

#include "app/cameras/CameraView.h"
#include "app/transitions/FaderAlpha.h"
#include "app/cameras/InterfaceCamera.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/transform/Mathf.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Vector4.h"
#include "platform/ui/graphics/Image.h"

#include <cmath>

namespace app {

using platform::engine::Mathf;
using platform::engine::Vector3;

CircleTransition::CircleTransition(platform::engine::Vector2 position, float fromRadius, float toRadius,
                                   float startDelay, float speed, platform::ui::Image& image,
                                   InterfaceCamera& interfaceCamera)
    : _image(&image),
      _interfaceCamera(interfaceCamera),
      _position(position),
      _fromRadius(fromRadius),
      _toRadius(toRadius),
      _startDelay(startDelay),
      _speed(speed) {}

void CircleTransition::Start() {
    _currentRadius = _fromRadius;
    platform::ui::Image* image = _image.Get();
    if (image == nullptr) return;
    image->gameObject().SetActive(true);
    image->material().SetFloat(kAlphaProperty, 1.0f);
    WriteParameters();
}

bool CircleTransition::Update() {
    if (_image.Get() == nullptr) return true;  // the overlay is gone: nothing left to show
    // Counts the delay down in place and writes nothing, so the values from Start stay on the
    // material. The frame that uses up the delay does not move the radius: with 0.1 s left and
    // 0.04 s frames, three updates wait and the fourth moves.
    if (_startDelay > 0.0f) {
        _startDelay -= platform::engine::Time::deltaTime();
        return false;
    }
    bool ended = false;
    // Reaching the target and reporting the end take separate updates, so the final radius is
    // written before the wipe ends.
    if (Mathf::Approximately(_currentRadius, _toRadius)) {
        _currentRadius = _toRadius;
        ended = true;
    } else {
        _currentRadius = MoveTowards(_currentRadius, _toRadius, platform::engine::Time::deltaTime() * _speed);
    }
    WriteParameters();
    return ended;
}

void CircleTransition::Stop() {
    platform::ui::Image* image = _image.Get();
    if (image != nullptr && !Mathf::Approximately(_toRadius, 0.0f)) image->gameObject().SetActive(false);
}

void CircleTransition::WriteParameters() {
    platform::ui::Image* image = _image.Get();
    CameraView* view = _interfaceCamera.GetView();
    platform::engine::Camera* camera = view != nullptr ? view->GetEngineView() : nullptr;
    if (image == nullptr || camera == nullptr) return;
    const Vector3 centre = camera->WorldToViewportPoint({_position.x, _position.y, 0.0f});
    const Vector3 origin = camera->WorldToViewportPoint({0.0f, 0.0f, 0.0f});
    // Subtracting the projected origin leaves only the length of the radius, whatever the camera's
    // position. Each axis is measured separately because viewport fractions depend on the aspect:
    // with an orthographic view 20 units wide and 10 high, radius 5 gives 0.25 and 0.5.
    const Vector3 edge = camera->WorldToViewportPoint({_currentRadius, _currentRadius, 0.0f});
    image->material().SetVector(kPositionProperty, {centre.x, centre.y, std::fabs(edge.x - origin.x),
                                                    std::fabs(edge.y - origin.y)});
}

}  // namespace app
