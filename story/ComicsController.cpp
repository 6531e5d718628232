/*
 * Plays a comics strip by moving a camera through a list of nodes, each with an optional wait and
 * with actions before and after that wait. Construct hands in the services, Initialize sets the
 * dark starting state and prepares the actions, and StartComics starts CameraRoutine, which waits
 * for Initialize before it shows anything. The routine ends in ChangeState, and so does a click on
 * the skip button, which stops the routine first. Both ways out share the handle _cameraRoutine
 * and the flag _skipUsable.
 */
#include "story/ComicsController.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "core/logging/LogSystem.h"
#include "fx/audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTweens.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/routines/Waits.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "save/ISaveManager.h"
#include "ui/framework/controls/UIButton2022.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace story {
namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;
using platform::tween::Sequence;
using platform::tween::Tween;

// Where the camera is parked until the routine places it at the first node.
const Vector3 kRestPosition{0, 0, -10000};

Tween SizeTween(platform::engine::Camera& camera, float size, float seconds) {
    return Tween::To([&camera] { return camera.orthographicSize(); },
                     [&camera](float value) { camera.SetOrthographicSize(value); }, size, seconds)
        .SetTarget(&camera.gameObject());
}

// The fade step of one object: its sprite's alpha, animated into the
// sequence or set at once. True when something was faded.
bool Fade(SceneObject& object, float alpha, float seconds, Sequence* sequence) {
    auto* sprite = object.GetComponent<platform::engine::SpriteRenderer>();
    if (sprite == nullptr) return false;
    if (sequence != nullptr) {
        sequence->Insert(0, platform::tween::DOFade(*sprite, alpha, seconds));
        return true;
    }
    sprite->SetColor(sprite->color().WithAlpha(alpha));
    return false;
}

// Holds its own copy of the sequence and waits for it to become inactive, so no completion
// callback is needed.
platform::routines::Routine WaitFor(Sequence sequence) {
    auto running = [sequence] { return sequence.IsActive(); };
    co_await platform::routines::WaitWhile(running);
}

}  // namespace

// Turns a zoom into an orthographic size, where a smaller size shows things larger. With limits of
// 1 and 5, say, zoom 5 gives 1 + 5 - 5 = 1, zoom 1 gives 5, and zoom 9 is clamped to 5 and gives
// 1.
float ComicsController::SizeForZoom(float zoomValue) {
    return ZOOM_MIN + ZOOM_MAX - std::clamp(zoomValue, ZOOM_MIN, ZOOM_MAX);
}

// The async manager is required; the game, audio, save and analytics services may be null and are
// checked where they are used. Has to run before Initialize, which hides the button through the
// canvas group found or added here.
void ComicsController::Construct(core::LogSystem* logSystem, app::AsyncManager& asyncManager,
                                 app::GameManager* gameManager, fx::AudioManager* audioManager,
                                 save::ISaveManager* saveManager, analytics::IGameAnalyticsGroup* gameAnalyticsGroup) {
    _logSystem = logSystem;
    _asyncManager = &asyncManager;
    _gameManager = gameManager;
    _audioManager = audioManager;
    _saveManager = saveManager;
    _gameAnalyticsGroup = gameAnalyticsGroup;
    if (auto* button = _skipButton.Get()) {
        _skipButtonCG = button->gameObject().GetComponent<platform::ui::CanvasGroup>();
        if (_skipButtonCG == nullptr) _skipButtonCG = &button->gameObject().AddComponent<platform::ui::CanvasGroup>();
    }
}

void ComicsController::ResetCamera() {
    if (auto* camera = CameraOrNull()) {
        camera->transform().SetPosition(kRestPosition);
        camera->SetOrthographicSize(ZOOM_MAX);
        camera->transform().SetLocalEulerAngles({0, 0, 0});
    }
}

void ComicsController::SetSkipUsable(bool usable) {
    _skipUsable = usable;
    if (auto* button = _skipButton.Get()) button->SetInteractable(usable);
}

// Sets the dark starting state: skipping off, camera parked, fader opaque black, music stopped at
// volume 0 so that the routine can fade it in. The flag is set last because it releases
// CameraRoutine.
void ComicsController::Initialize() {
    if (auto* button = _skipButton.Get()) _skipClick = button->onClick().Add([this] { OnSkipClick(); });
    SetSkipUsable(false);
    if (_skipButtonCG != nullptr) _skipButtonCG->SetAlpha(0);
    ResetCamera();
    for (CameraNode& node : _comicsSettings.CameraNodes) {
        for (auto& action : node.StartActions) action.PrepareAction(CameraOrNull());
        for (auto& action : node.EndActions) action.PrepareAction(CameraOrNull());
    }
    if (auto* fader = _fader.Get()) {
        fader->gameObject().SetActive(true);
        fader->SetColor({0, 0, 0, 1});
    }
    if (auto* music = _comicsSettings.BackgroundMusic.Get(); music != nullptr && _comicsSettings.IsBackgroundMusicEnabled) {
        music->Stop();
        music->SetVolume(0);
    }
    _isInitialized = true;
}

// May be called before Initialize, as the routine waits for it. Before Construct there is no
// manager, and the call does nothing.
void ComicsController::StartComics() {
    if (_asyncManager == nullptr) return;
    _cameraRoutine = _asyncManager->StartRoutine(CameraRoutine());
}

void ComicsController::OnSkipClick() {
    if (!_skipUsable) return;
    // Switched off first, so a second click cannot change the state again. The routine is stopped
    // before ChangeState because it would otherwise reach its own ending and call it too.
    SetSkipUsable(false);
    if (_asyncManager != nullptr && !_cameraRoutine.IsEmpty()) _asyncManager->StopRoutine(_cameraRoutine);
    _cameraRoutine = {};
    ChangeState();
}

// Sends a profile whose first event is not yet marked to LevelLoading and marks it, so the next
// time it goes to Menu. With no save manager or no active storage nothing is marked and the target
// is Menu.
void ComicsController::ChangeState() {
    save::GameState target = save::GameState::Menu;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile != nullptr && !profile->GetFirstEventLoaded()) {
        if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->FirstInteractionLoaded();
        profile->SetFirstEventLoaded();
        _saveManager->Save(false);
        target = save::GameState::LevelLoading;
    }
    if (changeStateTo) {
        changeStateTo(target);
    } else if (_gameManager != nullptr) {
        _gameManager->ChangeState(target);
    }
}

void ComicsController::Dispose() {
    if (_asyncManager != nullptr && !_cameraRoutine.IsEmpty()) _asyncManager->StopRoutine(_cameraRoutine);
    _cameraRoutine = {};
    _skipClick.Reset();
}

void ComicsController::PlayClip(const std::string& clip, float delaySeconds) {
    if (_audioManager == nullptr || clip.empty()) return;
    // A delay of 0 or less is passed as -1; 0.5 goes through unchanged.
    _audioManager->Play(clip, fx::AudioManager::EPlayMode::Single, delaySeconds > 0 ? delaySeconds : -1, true, fx::AudioManager::EMixer::Sound, true);
}

// Starts the actions in order. One that is not async holds back the next until it is complete, an
// async one does not, and at the end all must be complete. Say A is async for 2 s, B not async for
// 1 s and C async for 3 s: A and B start at 0, C at 1, and the routine ends at about 4. The vector
// is held by reference and must not change meanwhile.
platform::routines::Routine ComicsController::PerformActions(std::vector<CameraNodeAction>& actions) {
    // Shared with the callbacks, which may still fire after a skip has stopped this routine and
    // its locals are gone.
    auto count = std::make_shared<std::size_t>(0);
    for (CameraNodeAction& action : actions) {
        action.PerformAction(*this, [count] { ++*count; });
        if (!action.IsAsync) {
            auto done = [&action] { return action.IsComplete(); };
            co_await platform::routines::WaitUntil(done);
        }
    }
    const std::size_t total = actions.size();
    auto all = [count, total] { return *count >= total; };
    co_await platform::routines::WaitUntil(all);
}

platform::routines::Routine ComicsController::CameraRoutine() {
    auto ready = [this] { return _isInitialized; };
    co_await platform::routines::WaitUntil(ready);
    auto& settings = _comicsSettings;
    if (!settings.IsValid()) {
        // Nothing to show: a content error, and the comics ends as if skipped.
        core::LogSystem::Error("[ComicsController] The comics settings hold no camera node");
        SetSkipUsable(false);
        _cameraRoutine = {};
        ChangeState();
        co_return;
    }
    auto* camera = CameraOrNull();
    auto* music = settings.BackgroundMusic.Get();
    if (settings.IsBackgroundMusicEnabled && music != nullptr) {
        // Runs beside the camera work and is not awaited: the optional delay, then Play, then half
        // a second up from the volume 0 that Initialize set.
        Sequence start = platform::tween::Tween::Sequence();
        start.SetTarget(&gameObject());
        if (settings.BackgroundMusicStartDelaySeconds > 0) start.AppendInterval(settings.BackgroundMusicStartDelaySeconds);
        start.AppendCallback([music] { music->Play(); });
        start.Append(platform::audio::DOFade(*music, 1, 0.5f));
    }
    if (!settings.CameraNodes.empty() && camera != nullptr) {
        // The first node is set at once, under the black fader; its move, zoom and rotate times
        // and its move sound are not used.
        const CameraNode& first = settings.CameraNodes.front();
        camera->transform().SetPosition(first.Position);
        if (first.IsZoom) camera->SetOrthographicSize(SizeForZoom(first.ZoomValue));
        if (first.IsRotate) camera->transform().SetLocalEulerAngles({0, 0, first.RotateValue});
    }
    co_await platform::routines::WaitForSeconds(0.5f);
    if (auto* fader = _fader.Get()) platform::tween::DOFade(*fader, 0, 1);
    co_await platform::routines::WaitForSeconds(1);
    if (_skipButtonCG != nullptr && _skipButtonCG->alpha() < 1) {
        // The button becomes usable when it has fully faded in; the routine goes on to the nodes
        // meanwhile.
        platform::tween::DOFade(*_skipButtonCG, 1, 0.5f).OnComplete([this] { SetSkipUsable(true); });
    } else {
        SetSkipUsable(true);
    }
    for (std::size_t i = 0; i < settings.CameraNodes.size(); ++i) {
        CameraNode& node = settings.CameraNodes[i];
        // One text: the log joins separate parts with ", ".
        std::ostringstream line;
        line << "[ComicsController] Move camera to node " << i << ", new position is " << node.Position
             << ", wait is " << node.WaitSeconds;
        core::LogSystem::Debug(line.str());
        if (i > 0 && camera != nullptr) {
            // Ends any tween still running on the transform, so it does not pull against the new
            // move.
            platform::tween::Complete(platform::tween::TweenTarget(&camera->transform()));
            Sequence move = platform::tween::Tween::Sequence();
            move.SetTarget(&gameObject());
            move.Append(platform::tween::DOMove(camera->transform(), node.Position, node.MoveSeconds));
            // Inserted at 0, zoom and rotation start together with the move, and the sequence
            // lasts as long as the longest of them: a 2 s move with a 3 s zoom takes 3 s.
            if (node.IsZoom) move.Insert(0, SizeTween(*camera, SizeForZoom(node.ZoomValue), node.ZoomSeconds));
            if (node.IsRotate) {
                move.Insert(0, platform::tween::DOLocalRotate(camera->transform(), {0, 0, node.RotateValue},
                                                              node.RotateSeconds));
            }
            if (node.IsMoveSound) PlayClip(node.MoveSoundAudioClip, node.MoveSoundStartDelaySeconds);
            co_await WaitFor(move);
        }
        if (!node.StartActions.empty()) co_await PerformActions(node.StartActions);
        if (node.IsWait) co_await platform::routines::WaitForSeconds(node.WaitSeconds);
        if (!node.EndActions.empty()) co_await PerformActions(node.EndActions);
    }
    SetSkipUsable(false);
    if (_skipButtonCG != nullptr) platform::tween::DOFade(*_skipButtonCG, 0, 0.5f);
    co_await platform::routines::WaitForSeconds(1);
    if (auto* fader = _fader.Get()) platform::tween::DOFade(*fader, 1, 1);
    co_await platform::routines::WaitForSeconds(1);
    // Cleared before ChangeState, so that a Dispose it leads to does not try to stop the routine
    // that is still running.
    _cameraRoutine = {};
    if (settings.IsBackgroundMusicEnabled && music != nullptr) {
        // The state changes only after the music has faded out. The routine has ended by then, so
        // the controller and the music must still exist when the callback runs.
        platform::audio::DOFade(*music, 0, 0.25f).OnComplete([this, music] {
            music->Stop();
            ChangeState();
        });
    } else {
        ChangeState();
    }
}

// Serves both waits in PerformActions: the flag for an action that is not async, the callback for
// the final count.
void ComicsController::CameraNodeAction::Complete(const std::function<void()>& onComplete) {
    _isComplete = true;
    if (onComplete) onComplete();
}

// Makes an object that an action will show transparent beforehand, along with its direct children;
// deeper ones keep their alpha. Actions that hide an object, and all other kinds, are left as they
// are.
void ComicsController::CameraNodeAction::PrepareAction(platform::engine::Camera*) {
    if (ActionType != CameraNodeActionType::GameObjectActivate || !AGameObjectActivateIsVisible) return;
    SceneObject* target = AGameObjectActivateTarget.Get();
    if (target == nullptr) return;
    Fade(*target, 0, 0, nullptr);
    for (int i = 0; i < target->childCount(); ++i) Fade(target->GetChild(i), 0, 0, nullptr);
}

// Animated cases return here and complete when their sequence does. The others break out to
// Complete at the end, also when the camera or the target is missing, so PerformActions is not
// left waiting for a callback that never comes.
void ComicsController::CameraNodeAction::PerformAction(ComicsController& controller, std::function<void()> onComplete) {
    _isComplete = false;
    platform::engine::Camera* camera = controller.CameraOrNull();
    auto completeWith = [this, onComplete](Sequence& sequence) {
        sequence.OnComplete([this, onComplete] { Complete(onComplete); });
    };
    switch (ActionType) {
        case CameraNodeActionType::CameraZoom: {
            if (camera == nullptr) break;
            Sequence sequence = Tween::Sequence();
            sequence.Append(SizeTween(*camera, SizeForZoom(AZoomValue), AZoomSeconds));
            completeWith(sequence);
            return;
        }
        case CameraNodeActionType::CameraRotate: {
            if (camera == nullptr) break;
            Sequence sequence = Tween::Sequence();
            sequence.Append(platform::tween::DOLocalRotate(camera->transform(), {0, 0, ARotateValue}, ARotateSeconds));
            completeWith(sequence);
            return;
        }
        case CameraNodeActionType::AudioPlay:
            // Counts as complete once the clip has been handed over, not when it has ended.
            controller.PlayClip(AAudioClip, AAudioDelaySeconds);
            break;
        case CameraNodeActionType::GameObjectActivate: {
            SceneObject* target = AGameObjectActivateTarget.Get();
            if (target == nullptr) break;
            if (AGameObjectActivateFadeSeconds <= 0) {
                target->SetActive(AGameObjectActivateIsVisible);
                break;
            }
            const float alpha = AGameObjectActivateIsVisible ? 1.0f : 0.0f;
            Sequence sequence = Tween::Sequence();
            bool faded = Fade(*target, alpha, AGameObjectActivateFadeSeconds, &sequence);
            for (int i = 0; i < target->childCount(); ++i) {
                // Fade stands first because || skips its right side once the left is true; the
                // other way round, no child would be faded after the first success.
                faded = Fade(target->GetChild(i), alpha, AGameObjectActivateFadeSeconds, &sequence) || faded;
            }
            // With no sprite found the sequence is empty, so it is dropped and the action
            // completes at once.
            if (!faded) {
                sequence.Kill();
                break;
            }
            completeWith(sequence);
            return;
        }
        case CameraNodeActionType::CameraShake: {
            if (camera == nullptr) break;
            Sequence sequence = Tween::Sequence();
            // Shakes up and down only: x and z have strength 0.
            sequence.Append(platform::tween::DOShakePosition(camera->transform(), ACameraShakeSeconds, Vector3{0, 0.1f, 0},
                                                             10, 90, false, true));
            completeWith(sequence);
            return;
        }
        case CameraNodeActionType::BackgroundMusicPause:
            if (auto* music = controller._comicsSettings.BackgroundMusic.Get()) music->Pause();
            break;
        case CameraNodeActionType::BacgroundMusicResume:
            if (auto* music = controller._comicsSettings.BackgroundMusic.Get()) music->Play();
            break;
        case CameraNodeActionType::None:
            break;
    }
    Complete(onComplete);
}

// _isComplete is left out, as it is run state that PerformAction resets.
void DescribeFields(platform::engine::FieldVisitor& fields, ComicsController::CameraNodeAction& action) {
    fields.Field("ActionType", action.ActionType);
    fields.Field("IsAsync", action.IsAsync);
    fields.Field("AZoomValue", action.AZoomValue);
    fields.Field("AZoomSeconds", action.AZoomSeconds);
    fields.Field("ARotateValue", action.ARotateValue);
    fields.Field("ARotateSeconds", action.ARotateSeconds);
    fields.Field("AAudioClip", action.AAudioClip);
    fields.Field("AAudioDelaySeconds", action.AAudioDelaySeconds);
    fields.Field("AGameObjectActivateTarget", action.AGameObjectActivateTarget);
    fields.Field("AGameObjectActivateIsVisible", action.AGameObjectActivateIsVisible);
    fields.Field("AGameObjectActivateFadeSeconds", action.AGameObjectActivateFadeSeconds);
    fields.Field("ACameraShakeSeconds", action.ACameraShakeSeconds);
}

void DescribeFields(platform::engine::FieldVisitor& fields, ComicsController::CameraNode& node) {
    fields.Field("DrawGizmos", node.DrawGizmos);
    fields.Field("GizmoColor", node.GizmoColor);
    fields.Field("Position", node.Position);
    fields.Field("MoveSeconds", node.MoveSeconds);
    fields.Field("IsZoom", node.IsZoom);
    fields.Field("ZoomValue", node.ZoomValue);
    fields.Field("ZoomSeconds", node.ZoomSeconds);
    fields.Field("IsRotate", node.IsRotate);
    fields.Field("RotateValue", node.RotateValue);
    fields.Field("RotateSeconds", node.RotateSeconds);
    fields.Field("IsWait", node.IsWait);
    fields.Field("WaitSeconds", node.WaitSeconds);
    fields.Field("IsMoveSound", node.IsMoveSound);
    fields.Field("MoveSoundAudioClip", node.MoveSoundAudioClip);
    fields.Field("MoveSoundStartDelaySeconds", node.MoveSoundStartDelaySeconds);
    fields.Field("StartActions", node.StartActions);
    fields.Field("EndActions", node.EndActions);
}

void DescribeFields(platform::engine::FieldVisitor& fields, ComicsController::ComicsSettings& settings) {
    fields.Field("DrawGizmos", settings.DrawGizmos);
    fields.Field("DrawGizmoLine", settings.DrawGizmoLine);
    fields.Field("CameraNodes", settings.CameraNodes);
    fields.Field("IsBackgroundMusicEnabled", settings.IsBackgroundMusicEnabled);
    fields.Field("BackgroundMusic", settings.BackgroundMusic);
    fields.Field("BackgroundMusicStartDelaySeconds", settings.BackgroundMusicStartDelaySeconds);
}

// Covers the scene links and the settings; the services come in through Construct instead.
void ComicsController::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_camera", _camera);
    fields.Field("_skipButton", _skipButton);
    fields.Field("_fader", _fader);
    fields.Field("_comicsSettings", _comicsSettings);
}

}  // namespace story
