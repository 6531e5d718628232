/*
 * Drives a rocket from launch to impact. Construct stores the services and listens for pause
 * changes, Launch works out the start point and the impact height, and Update then counts down the
 * delay, plays the launch sound once and lowers the rocket until it signals a hit. The rocket does
 * not return itself to a pool; it hands itself over in the hit signal. As the same object can be
 * launched again, Launch resets the per-flight state that Update reads.
 */
#include "fx/effects/rockets/FXFireworkRocket.h"

#include "app/cameras/CameraView.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/flow/GameSignals.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/AudioSignals.h"
#include "fx/audio/AudioUIHandler.h"
#include "fx/effects/rockets/FXFireworkRocketSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/states/base/IState.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/Random.h"
#include "platform/render/TrailRenderer.h"
#include "platform/signals/SignalBus.h"

namespace fx {

void FXFireworkRocket::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_velocity", _velocity);
    fields.Field("LaunchSound", LaunchSound);
}

void FXFireworkRocket::Awake() { GatherAnimations(); }

// Runs from both Awake and Construct, so the list is cleared first and names are not doubled.
// Without a skeleton or its data the list stays empty, and Launch then leaves the animation alone.
void FXFireworkRocket::GatherAnimations() {
    _skeletonAnimation = gameObject().GetComponent<platform::anim::SkeletonAnimation>();
    _animations.clear();
    if (_skeletonAnimation != nullptr && _skeletonAnimation->skeletonDataAsset()) {
        for (const auto& animation : _skeletonAnimation->skeletonDataAsset()->GetSkeletonData().Animations) {
            _animations.push_back(animation.Name);
        }
    }
}

void FXFireworkRocket::Construct(platform::signals::SignalBus& signalBus, app::GamePauseManager* gamePauseManager,
                                 AudioManager* audioManager, app::InterfaceCamera* interfaceCamera) {
    _signalBus = &signalBus;
    _gamePauseManager = gamePauseManager;
    _audioManager = audioManager;
    _interfaceCamera = interfaceCamera;
    GatherAnimations();
    // If the signal is not declared, ToggleAnimation is not called on pause changes, but Update
    // still polls the pause manager.
    if (signalBus.IsDeclared<app::GamePauseChangedSignal>()) {
        _pauseToken = signalBus.Subscribe<app::GamePauseChangedSignal>(
            [this](const app::GamePauseChangedSignal& signal) { ToggleAnimation(!signal.Flag); });
    }
}

// The subscription's handler captures this, so it has to end before the rocket is gone.
void FXFireworkRocket::OnDestroy() { _pauseToken.Reset(); }

void FXFireworkRocket::Launch(platform::engine::SceneObject* target, float launchTimeout, bool isPreLevelBooster) {
    _isPreLevelBooster = isPreLevelBooster;
    float viewY = 0.0f;
    if (_interfaceCamera != nullptr) {
        if (app::CameraView* view = _interfaceCamera->GetView()) viewY = view->transform().position().y;
    }
    // With the view at y 2.5 the rocket starts at 12.5; without a camera or view it starts at 10.
    const float startY = INITIAL_Y + viewY;
    // Set before the target check, so TargetY does not keep the height of an earlier flight.
    _targetY = startY;
    if (target == nullptr) return;
    _launchSoundPlayed = false;
    _launchTimeout = launchTimeout;
    Target = target;
    // The impact height comes from the current state's object when there is one, while x is taken
    // from the target itself.
    platform::engine::SceneObject* struck = target;
    if (auto* controller = target->GetComponent<level::StateController>()) {
        if (level::IState* state = controller->CurrentState()) {
            if (platform::engine::SceneObject* object = state->GetGameObject()) struck = object;
        }
    }
    _targetY = struck->transform().position().y;
    const platform::engine::Vector3 own = transform().position();
    transform().SetPosition({target->transform().position().x, startY, own.z});
    if (_skeletonAnimation != nullptr && !_animations.empty()) {
        if (platform::anim::AnimationState* state = _skeletonAnimation->animationState()) {
            const int pick = platform::random::GlobalRandom::Get().Range(0, static_cast<int>(_animations.size()));
            state->SetAnimation(0, _animations[static_cast<std::size_t>(pick)], true);
        }
    }
    // Comes after the jump to the start point, so that no trail is drawn from the old position to
    // the new one.
    ClearTrail();
}

void FXFireworkRocket::ClearTrail() {
    if (gameObject().childCount() < 1) return;
    if (auto* trail = gameObject().GetChild(0).GetComponent<platform::render::TrailRenderer>()) trail->Clear();
}

void FXFireworkRocket::Update() {
    // Stands before the countdown, so a pause holds the launch delay as well as the fall.
    if (_gamePauseManager != nullptr && _gamePauseManager->IsPaused() && !_isPreLevelBooster) return;
    const float dt = platform::engine::Time::deltaTime();
    if (_launchTimeout > 0.0f) {
        _launchTimeout -= dt;
        // The frame that uses up the delay does not move the rocket: with 0.05 s left and 0.02 s
        // frames, three frames wait and the fourth starts the fall.
        return;
    }
    if (!_launchSoundPlayed) {
        if (_audioManager != nullptr && !LaunchSound.empty()) {
            _audioManager->Play(LaunchSound, AudioManager::EPlayMode::Single, -1, false, AudioManager::EMixer::Sound,
                                true);
        }
        _launchSoundPlayed = true;
    }
    platform::engine::Vector3 position = transform().position();
    // Velocity is a positive downward speed: 20 units per second moves the rocket down 0.4 in a
    // 0.02 s frame.
    position.y -= _velocity * dt;
    transform().SetPosition(position);
    // The hit counts from one unit above the target height: for a target at y 3 it fires once the
    // rocket is at 4 or lower. Comparing with <= also catches a long frame that steps past the
    // target.
    if (position.y - 1.0f <= _targetY && _signalBus != nullptr) {
        _signalBus->TryFire(FXFireworkRocketHitsTargetSignal{this});
        UIAudioPlaySignal hit;
        hit.AudioClip = AudioUIHandler::EUIAudioClip::FireworkRocketHit;
        hit.IsIgnorePause = false;
        _signalBus->TryFire(hit);
    }
}

void FXFireworkRocket::ToggleAnimation(bool active) {
    if (_skeletonAnimation != nullptr) {
        if (platform::anim::AnimationState* state = _skeletonAnimation->animationState()) {
            // A time scale of 0 holds the track at its current pose, so it resumes from there
            // instead of restarting.
            if (platform::anim::TrackEntry* entry = state->GetCurrent(0)) entry->SetTimeScale(active ? 1.0f : 0.0f);
        }
    }
    if (gameObject().childCount() > 1) gameObject().GetChild(1).SetActive(active);
    if (!active) ClearTrail();
}

}  // namespace fx
