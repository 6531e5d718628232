/*
 * Flies pooled stars to a gather point and takes them back when the game leaves Victory. Show
 * records each star in _droppable and its tween in _sequences; a finished tween removes itself
 * from the second list, while the star stays listed until OnLeaveVictory empties both. Stars lent
 * through SpawnCustom enter neither list, so their borrower has to return them.
 */
#include "fx/effects/winstars/FXWinStarManager.h"

#include "app/flow/GameSignals.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"

#include <algorithm>
#include <utility>

namespace fx {

using platform::engine::Vector3;
namespace tween = platform::tween;

FXWinStarManager::FXWinStarManager(FXWinStar::Pool& winStarPool, FXWinStar::PoolSecond& winStarPoolSecond,
                                   ui::UIGlobalCanvas* uiGlobalCanvas, platform::signals::SignalBus& signalBus)
    : _winStarPool(winStarPool),
      _winStarPoolSecond(winStarPoolSecond),
      _uiGlobalCanvas(uiGlobalCanvas),
      _signalBus(signalBus),
      _point(0.2f * static_cast<float>(platform::engine::Screen::width()),
             0.3f * static_cast<float>(platform::engine::Screen::height()), 0.0f) {
    // Reacts to the state being left, whatever the next one is; a null signal is ignored.
    _gameStateToken = _signalBus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& signal) {
        if (signal && signal->OldGameState == save::GameState::Victory) OnLeaveVictory();
    });
}

FXWinStarManager::~FXWinStarManager() = default;

void FXWinStarManager::Dispose() { _gameStateToken.Reset(); }

FXWinStar* FXWinStarManager::SpawnCustom(Vector3 startPosition) { return _winStarPoolSecond.Spawn(startPosition); }

void FXWinStarManager::CustomDespawn(FXWinStar* fxWinStar) { _winStarPoolSecond.Despawn(fxWinStar); }

// The positions are taken by value because the routine suspends between stars and must own them.
// startAction is called unchecked, so it must not be empty. The wait also follows the last star:
// three stars start at about 0, 0.12 and 0.24 s and the routine ends near 0.36 s, while paths are
// still running.
platform::routines::Routine FXWinStarManager::Show(std::vector<Vector3> startPosition, std::function<void()> startAction) {
    for (const Vector3& position : startPosition) {
        platform::engine::Camera* camera = _uiGlobalCanvas != nullptr ? _uiGlobalCanvas->GetCamera() : nullptr;
        const Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(position) : position;
        startAction();
        FXWinStar* star = _winStarPool.Spawn(position);
        platform::engine::Transform& transform = star->transform();
        // Midpoint of start and gather point, lowered by 10: from (600, 700) to (200, 300) the
        // path bends through (400, 490).
        const Vector3 bend = (screen + _point) * 0.5f + Vector3(0.0f, -10.0f, 0.0f);
        tween::Sequence sequence = tween::Tween::Sequence();
        sequence.Insert(0.0f, tween::DOScale(transform, 1.0f, 0.0f));
        sequence.Insert(0.0f, tween::DOPath(transform, {screen, bend, _point}, 0.9f, tween::PathType::CatmullRom, 10));
        // Starts at 0.2 s and lasts 0.7 s, so growth and path end together at 0.9 s.
        sequence.Insert(0.2f, tween::DOScale(transform, 3.0f, 0.7f));
        sequence.OnComplete([this, sequence] {
            std::erase_if(_sequences, [&](const tween::Sequence& running) { return running == sequence; });
        });
        _sequences.push_back(sequence);
        _droppable.emplace_back(star);
        co_await platform::routines::WaitForSeconds(0.12);
    }
}

platform::routines::Routine FXWinStarManager::Continue(int starCount, std::function<void()> endAction) {
    (void)starCount;
    (void)endAction;
    co_await platform::routines::NextFrame{};
}

void FXWinStarManager::OnLeaveVictory() {
    // Forgotten as they go back: a star shown again later is listed anew.
    std::vector<platform::engine::ObjectRef<FXWinStar>> droppable = std::move(_droppable);
    _droppable.clear();
    for (const auto& ref : droppable) {
        FXWinStar* star = ref.Get();
        // A star that is gone or already inactive is skipped, so it is not despawned a second
        // time.
        if (star != nullptr && star->gameObject().activeSelf()) _winStarPool.Despawn(star);
    }
    // Killing walks a local list, because the completion callback erases from _sequences.
    std::vector<tween::Sequence> sequences = std::move(_sequences);
    _sequences.clear();
    for (tween::Sequence& sequence : sequences) sequence.Kill(false);
}

}  // namespace fx
