#pragma once
// The main camera service: the world camera that shows the level map, is
// shaken by the shake signals and carries the full-screen image effects.
//
// Shakes: CameraShakedSignal shakes the camera object's position vertically
// (0.1 units, 10 vibrations, fading out) for Time seconds;
// CameraSmoothShakedSignal plays a sequence of x moves, y moves and z
// rotations drawn from three tables (one row of each, at random) scaled by
// Intensity, ending at x = 0, y = 0, no rotation. While a shake runs
// (_timeoutShake > 0, counted down by Tick) every further shake of either
// kind is ignored. Initialize subscribes both signals, Dispose unsubscribes.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"

#include <array>

namespace platform::engine {
class Camera;
}
namespace platform::signals {
class SignalBus;
}

namespace app {

class CameraEffectView;
class ImageEffectBase;
struct CameraShakedSignal;
struct CameraSmoothShakedSignal;

class MainCamera : public platform::di::IInitializable, public platform::di::ITickable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::ITickable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<CameraEffectView&, platform::signals::SignalBus&>;
    MainCamera(CameraEffectView& view, platform::signals::SignalBus& signalBus);

    using Table = std::array<std::array<float, 6>, 5>;
    static const Table _numberSequenceForX;
    static const Table _numberSequenceForRotate;
    static const Table _numberSequenceForY;

    // The engine camera; nullptr once its object is gone.
    platform::engine::Camera* GetView() const;
    CameraEffectView* GetEffectView() const;
    platform::engine::Vector3 Position() const;
    void Zoom(float factor, float seconds);
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    void AddEffect(ImageEffectBase* effect);
    void RemoveEffect(ImageEffectBase* effect);
    void RecalculateOrthoSize();
    void OnScreenSizeChanged();
    float timeoutShake() const { return _timeoutShake; }

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void OnCameraShaked(const CameraShakedSignal& signal);
    void OnCameraSmoothShaked(const CameraSmoothShakedSignal& signal);

    platform::engine::ObjectRef<CameraEffectView> _cameraView;
    platform::signals::SignalBus& _signalBus;
    float _timeoutShake = 0.0f;
    bool _subscribed = false;
};

}  // namespace app
