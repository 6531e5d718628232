/*
 * Passes camera calls on to a weakly held view and turns shake signals into tweens on that view's
 * transform. Signals reach the handlers between Initialize and Dispose. Both handlers share
 * _timeoutShake: the one that starts a shake sets it to the signal's Time, Tick runs it down, and
 * until it reaches zero neither handler starts another. Once the view is gone, calls do nothing or
 * return nullptr or a zero position.
 */
#include "app/cameras/MainCamera.h"

#include "app/cameras/CameraAspectRatioCalculator.h"
#include "app/cameras/CameraEffectView.h"
#include "app/cameras/CameraSignals.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace app {

using platform::engine::Vector3;

// A row is one pattern of six steps, and an entry times Intensity is the value the tween moves to
// in that step, not an offset from the step before. Each row ends in 0, which is what brings the
// camera to rest at zero; a new row needs that ending too.
const MainCamera::Table MainCamera::_numberSequenceForX = {{
    {0.2f, -0.3f, 0.4f, -0.2f, 0.1f, 0.0f},
    {0.1f, -0.2f, 0.3f, -0.2f, 0.2f, 0.0f},
    {-0.1f, 0.3f, -0.2f, -0.1f, 0.2f, 0.0f},
    {-0.2f, 0.2f, -0.2f, -0.2f, 0.1f, 0.0f},
    {-0.3f, -0.1f, 0.3f, -0.1f, 0.2f, 0.0f},
}};
const MainCamera::Table MainCamera::_numberSequenceForRotate = {{
    {-0.2f, 0.2f, -0.3f, -0.1f, 0.1f, 0.0f},
    {0.2f, -0.2f, 0.3f, 0.1f, -0.1f, 0.0f},
    {-0.1f, 0.3f, -0.2f, -0.1f, 0.2f, 0.0f},
    {0.1f, -0.2f, 0.3f, -0.2f, 0.2f, 0.0f},
    {0.3f, -0.2f, -0.1f, 0.1f, -0.3f, 0.0f},
}};
// These entries stay within 0.1 of zero, against up to 0.4 in the x table, so the sway is mainly
// sideways.
const MainCamera::Table MainCamera::_numberSequenceForY = {{
    {-0.1f, 0.05f, -0.05f, 0.1f, -0.1f, 0.0f},
    {0.1f, -0.05f, 0.05f, -0.1f, 0.1f, 0.0f},
    {-0.05f, 0.1f, -0.1f, 0.05f, -0.05f, 0.0f},
    {0.05f, -0.1f, 0.1f, -0.05f, 0.05f, 0.0f},
    {-0.05f, 0.05f, -0.05f, 0.05f, -0.05f, 0.0f},
}};

MainCamera::MainCamera(CameraEffectView& view, platform::signals::SignalBus& signalBus)
    : _cameraView(&view), _signalBus(signalBus) {}

platform::engine::Camera* MainCamera::GetView() const {
    CameraEffectView* view = _cameraView.Get();
    return view != nullptr ? view->GetEngineView() : nullptr;
}

CameraEffectView* MainCamera::GetEffectView() const { return _cameraView.Get(); }

Vector3 MainCamera::Position() const {
    CameraEffectView* view = _cameraView.Get();
    return view != nullptr ? view->transform().position() : Vector3{};
}

void MainCamera::Zoom(float factor, float seconds) {
    if (CameraEffectView* view = _cameraView.Get()) view->Zoom(factor, seconds);
}

void MainCamera::FadeIn(float) {}

void MainCamera::FadeOut(float) {}

void MainCamera::AddEffect(ImageEffectBase* effect) {
    if (CameraEffectView* view = _cameraView.Get()) view->AddEffect(effect);
}

void MainCamera::RemoveEffect(ImageEffectBase* effect) {
    if (CameraEffectView* view = _cameraView.Get()) view->RemoveEffect(effect);
}

void MainCamera::RecalculateOrthoSize() {
    if (platform::engine::Camera* camera = GetView()) camera->SetOrthographicSize(CameraAspectRatioCalculator::GetOrthoSize());
}

void MainCamera::OnScreenSizeChanged() { RecalculateOrthoSize(); }

void MainCamera::Initialize() {
    _signalBus.Subscribe<CameraShakedSignal>(this, &MainCamera::OnCameraShaked);
    _signalBus.Subscribe<CameraSmoothShakedSignal>(this, &MainCamera::OnCameraSmoothShaked);
    _subscribed = true;
}

void MainCamera::Dispose() {
    // Makes a Dispose without Initialize, or a second Dispose, do nothing.
    if (!_subscribed) return;
    _signalBus.TryUnsubscribe<CameraShakedSignal>(this, &MainCamera::OnCameraShaked);
    _signalBus.TryUnsubscribe<CameraSmoothShakedSignal>(this, &MainCamera::OnCameraSmoothShaked);
    _subscribed = false;
}

void MainCamera::Tick() {
    // The last step may go below zero (0.01 left and a frame of 0.016 give -0.006), which is
    // harmless because the handlers only test for more than 0.
    if (_timeoutShake > 0.0f) _timeoutShake -= platform::engine::Time::deltaTime();
}

void MainCamera::OnCameraShaked(const CameraShakedSignal& signal) {
    // A request during a shake is dropped, not queued; two shakes at once would pull the same
    // transform in different directions.
    if (_timeoutShake > 0.0f) return;
    CameraEffectView* view = _cameraView.Get();
    if (view == nullptr) return;
    platform::tween::DOShakePosition(view->transform(), signal.Time, Vector3{0.0f, 0.1f, 0.0f}, 10, 90.0f, false, true);
    _timeoutShake = signal.Time;
}

void MainCamera::OnCameraSmoothShaked(const CameraSmoothShakedSignal& signal) {
    if (_timeoutShake > 0.0f) return;
    CameraEffectView* view = _cameraView.Get();
    if (view == nullptr) return;
    auto& random = platform::random::GlobalRandom::Get();
    // The bound 5 must match the number of rows in the tables, as the index is not checked. The
    // rows are drawn separately for x, rotation and y, which gives 5 x 5 x 5 = 125 combinations.
    const auto& xs = _numberSequenceForX[static_cast<std::size_t>(random.Next(5))];
    const auto& rotations = _numberSequenceForRotate[static_cast<std::size_t>(random.Next(5))];
    const auto& ys = _numberSequenceForY[static_cast<std::size_t>(random.Next(5))];
    const std::size_t count = xs.size();
    // The steps share the signal's time equally: a Time of 0.6 over six entries gives 0.1 each, so
    // the step with i = 2 starts at 0.2.
    const float step = signal.Time / static_cast<float>(count);
    platform::engine::Transform& transform = view->transform();
    platform::tween::Sequence sequence = platform::tween::Tween::Sequence();
    for (std::size_t i = 0; i < count; ++i) {
        const float at = static_cast<float>(i) * step;
        // Append places the x move at the end of the sequence, which is i * step at this point
        // because the inserted tweens are no longer than a step. The rotation and the y move are
        // inserted at that same time, so all three run side by side.
        sequence.Append(platform::tween::DOMoveX(transform, xs[i] * signal.Intensity, step));
        sequence.Insert(at, platform::tween::DORotate(transform, Vector3{0.0f, 0.0f, rotations[i] * signal.Intensity}, step));
        sequence.Insert(at, platform::tween::DOMoveY(transform, ys[i] * signal.Intensity, step));
    }
    sequence.SetTarget(view->gameObject());
    _timeoutShake = signal.Time;
}

}  // namespace app
