/*
 * Shows one of three renderer groups according to the worker's direction, and manages its effects,
 * shadow and skin. Construct stores the injected parts before the other calls use them. Direction
 * and visibility are kept apart, so a hidden worker can be turned and appears correctly when shown
 * again. The boost effect moves between idle, delayed and playing, with the shadow transparent
 * while it plays. Skins go through the skin controller, either at once or spread over frames by a
 * routine.
 */
#include "level/workers/view/WorkerView.h"

#include "app/flow/IGameStateSource.h"
#include "level/workers/view/SkeletonSkin.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"

#include <cmath>
#include <stdexcept>

namespace level {

using platform::engine::Object;
using platform::engine::SceneObject;
using platform::engine::Vector3;

WorkerView::WorkerView() { Layer = EVirtualLayer::Layer5; }
// Copies only the bases. The fields declared in this class start from their defaults, so the copy
// has no renderers, effects or skin controller until Construct runs on it.
WorkerView::WorkerView(const WorkerView& other) : MapEntity(other), IWorkerView(other), IAIViewController(other) {}
WorkerView::~WorkerView() = default;

void WorkerView::Construct(platform::di::Id<"TopRightRenderers", const Renderers&> topRightRenderers,
                           platform::di::Id<"BottomRightRenderers", const Renderers&> bottomRightRenderers,
                           platform::di::Id<"BottomRenderers", const Renderers&> bottomRenderers,
                           platform::di::Id<"RunEffect", platform::engine::Template*> runEffect,
                           platform::di::Id<"TeleportEffect", platform::engine::Template*> teleportEffect,
                           platform::di::Id<"BoosterEffect", platform::engine::Template*> boosterEffect,
                           platform::di::Id<"BoosterInteractEffect", platform::engine::Template*> boosterInteractEffect,
                           std::vector<platform::anim::SkeletonAnimation*> skeletonComponents, WorkerFacade* workerFacade,
                           platform::di::Id<"Shadow", platform::engine::SpriteRenderer*> shadowSpriteRenderer,
                           platform::signals::SignalBus& signalBus, app::IGameStateSource* gameManager) {
    _topRightRenderers = topRightRenderers.Get();
    _bottomRightRenderers = bottomRightRenderers.Get();
    _bottomRenderers = bottomRenderers.Get();
    _currentDirection = eDirection::BottomRight;
    _runEffect = runEffect.Get();
    _teleportEffect = teleportEffect.Get();
    _boosterRunEffect = boosterEffect.Get();
    _boosterInteractEffect = boosterInteractEffect.Get();
    // Moved before the skin controller is built, which must therefore read the member: the
    // parameter no longer holds the list.
    _skeletonComponents = std::move(skeletonComponents);
    _workerFacade = workerFacade;
    _shadowSpriteRenderer = shadowSpriteRenderer.Get();
    _gameManager = gameManager;
    // Without a facade there is no skin controller, and SetSkin then does nothing.
    if (_workerFacade != nullptr) {
        _workerSkinController = std::make_unique<WorkerSkinController>(&signalBus, _skeletonComponents);
    }
}

// The instance is remembered so that SetVisibility can switch it together with the worker.
void WorkerView::OnInitialize() {
    // The dust follows the worker for good.
    if (_runEffect != nullptr) _runPlayable = &Object::Instantiate(*_runEffect, &gameObject());
}

void WorkerView::OnDestroyed() {
    // The delayed callback captures this view, so it must not fire after destruction.
    if (_boostDelay) _boostDelay->Kill();
    _runPlayable = nullptr;
    _boosterPlayable = nullptr;
    _boosterPlaying = false;
}

// Left and right variants share a renderer group. BottomLeft, for example, enables the
// bottom-right group, disables the other two and passes -1 to SetHorizontalScale; Bottom passes 1.
void WorkerView::SetDirection(eDirection direction) {
    _currentDirection = direction;
    // The direction is already stored, so SetVisibility(true) can apply it later. Going on here
    // would make a hidden worker's renderers appear.
    if (_isInvisible) return;
    bool top = direction == eDirection::TopRight || direction == eDirection::TopLeft;
    bool bottomRight = direction == eDirection::BottomRight || direction == eDirection::BottomLeft;
    bool bottom = direction == eDirection::Bottom;
    ToggleRenderers(_topRightRenderers, top);
    ToggleRenderers(_bottomRightRenderers, bottomRight);
    ToggleRenderers(_bottomRenderers, bottom);
    bool left = direction == eDirection::TopLeft || direction == eDirection::BottomLeft;
    SetHorizontalScale(left ? -1.0f : 1.0f);
}

void WorkerView::SetHorizontalScale(float value) {
    Vector3 scale = transform().localScale();
    // Only the sign of the argument counts, and the scale's magnitude is kept: with x at 0.5, a
    // value of 1 gives -0.5 and a value of -1 gives 0.5. Taking fabs first makes repeated calls
    // harmless, where a plain negation would flip the worker each time.
    scale.x = value >= 0.0f ? -std::fabs(scale.x) : std::fabs(scale.x);
    transform().SetLocalScale(scale);
}

void WorkerView::ToggleRenderers(const Renderers& renderers, bool flag) {
    for (auto* renderer : renderers) {
        if (renderer != nullptr) renderer->SetEnabled(flag);
    }
}

void WorkerView::SetVisibility(bool flag) {
    if (flag) {
        // Must be cleared before SetDirection, which returns early while the worker is invisible.
        _isInvisible = false;
        SetDirection(_currentDirection);
    } else {
        _isInvisible = true;
        ToggleRenderers(_topRightRenderers, false);
        ToggleRenderers(_bottomRightRenderers, false);
        ToggleRenderers(_bottomRenderers, false);
    }
    if (_shadowSpriteRenderer != nullptr) _shadowSpriteRenderer->SetEnabled(flag);
    if (_runPlayable != nullptr) _runPlayable->SetActive(flag);
    // The boost effect is only deactivated, not ended, so it reappears with the worker.
    if (_boosterPlayable != nullptr) _boosterPlayable->SetActive(flag);
}

Vector3 WorkerView::GetPosition() const { return transform().position(); }

// Looks the child up by name on each call. The names match those the skin controller searches for,
// and mirrored directions share one object.
SceneObject* WorkerView::GetViewProjection(eDirection direction) const {
    switch (direction) {
        case eDirection::TopRight:
        case eDirection::TopLeft: return gameObject().Find("up_right");
        case eDirection::BottomRight:
        case eDirection::BottomLeft: return gameObject().Find("down_right");
        case eDirection::Bottom: return gameObject().Find("down");
    }
    // Reached only by a value outside the five handled directions.
    throw std::logic_error("[WorkerView] Unknown direction: " + std::to_string(static_cast<int>(direction)));
}

void WorkerView::ShowTeleportationEffect() {
    // At the spot the worker vanishes from; it does not follow the worker.
    if (_teleportEffect != nullptr) Object::Instantiate(*_teleportEffect, nullptr, GetPosition());
}

void WorkerView::ShowBoosterEffect(const Vector3& position) {
    if (_boosterInteractEffect != nullptr) Object::Instantiate(*_boosterInteractEffect, nullptr, position);
}

void WorkerView::SetShadowAlpha(float alpha) {
    if (_shadowSpriteRenderer == nullptr) return;
    // Replaces the whole colour, so a tint set on the shadow elsewhere is reset to white.
    _shadowSpriteRenderer->SetColor(platform::engine::Color(1.0f, 1.0f, 1.0f, alpha));
}

// Hiding cancels a pending start and also ends a running effect, so it can be called in any state.
// Showing is ignored while an effect is pending or playing, which prevents a second instance.
void WorkerView::ShowMovementBoostEffect(bool show, bool withDelay) {
    if (!show) {
        // A hide within the 0.01 delay kills the call before anything is created, so the shadow is
        // not touched.
        if (_boostDelay) {
            _boostDelay->Kill();
            _boostDelay.reset();
        }
        if (_boosterPlaying) {
            if (_boosterPlayable != nullptr) Object::Destroy(_boosterPlayable);
            _boosterPlayable = nullptr;
            _boosterPlaying = false;
            SetShadowAlpha(1.0f);
        }
        return;
    }
    if (_boosterRunEffect == nullptr || _boosterPlaying || _boostDelay) return;
    if (withDelay) {
        _boostDelay = platform::tween::Tween::DelayedCall(0.01f, [this] {
            // The wait is over; from here _boosterPlaying is what blocks another start.
            _boostDelay.reset();
            StartBoostEffect();
        });
        _boostDelay->SetTarget(&gameObject());
    } else {
        StartBoostEffect();
    }
}

// Relies on the caller having checked that the boost template is not null.
void WorkerView::StartBoostEffect() {
    if (_boosterPlaying) return;
    _boosterPlayable = &Object::Instantiate(*_boosterRunEffect, &gameObject());
    _boosterPlayable->transform().SetLocalPosition(Vector3(0, 0, 1));
    _boosterPlaying = true;
    SetShadowAlpha(0.0f);
    // The worker may have been hidden before the effect started, for instance during the delay.
    // The new instance must match that, and SetVisibility(true) activates it later.
    if (_isInvisible) _boosterPlayable->SetActive(false);
}

namespace {
// The skin is copied: the caller's may be gone before the last frame.
platform::routines::Routine AsyncChangeSkin(WorkerView& view, WorkerFacade* facade, SkeletonSkin skin) {
    // Read at each step rather than captured once, so an index that changes between frames is
    // picked up. Without a facade the index is 0.
    auto index = [facade] { return facade != nullptr ? facade->GetWorkerIndex() : 0; };
    // Waiting first keeps the rebuilding out of the frame that requested the skin. The projections
    // then change one by one, so for two frames old and new skins coexist.
    co_await platform::routines::NextFrame();
    view.GetSkinController()->SetSkinDOwnRight(skin, index());
    co_await platform::routines::NextFrame();
    view.GetSkinController()->SetSkinDown(skin, index());
    co_await platform::routines::NextFrame();
    view.GetSkinController()->SetSkinUp(skin, index());
    // The single setters do not notify, so the signal is sent once here, after the last
    // projection.
    view.GetSkinController()->OnSkinChanged();
}
}  // namespace

void WorkerView::SetSkin(const SkeletonSkin& skin) {
    if (!_workerSkinController) return;
    // With no game state source the skin is applied immediately, as outside loading.
    if (_gameManager != nullptr && _gameManager->GetCurrentState() == save::GameState::LevelLoading) {
        _asyncChangeSkin = platform::routines::StartRoutine(*this, AsyncChangeSkin(*this, _workerFacade, skin));
        return;
    }
    _workerSkinController->SetSkin(skin, _workerFacade != nullptr ? _workerFacade->GetWorkerIndex() : 0);
}

}  // namespace level
