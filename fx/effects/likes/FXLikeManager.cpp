/*
 * Runs the likes' flight as a coroutine that spawns one like per step, gives it a tween sequence
 * and waits before the next. Each sequence stays in _sequences until it completes, when its
 * callback removes it and reports the landing. The routine itself ends 0.12 s after the last
 * start, while that like is still in the air, so landings are known only through endAction.
 */
#include "fx/effects/likes/FXLikeManager.h"

#include "platform/engine/host/Screen.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/UnitPoints.h"
#include "platform/routines/Waits.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"

#include <algorithm>

namespace fx {

using platform::engine::Vector3;
namespace tween = platform::tween;

FXLikeManager::FXLikeManager(FXLike::Pool& itemPool, ui::UIGlobalCanvas* uiGlobalCanvas)
    : _itemPool(itemPool),
      _uiGlobalCanvas(uiGlobalCanvas),
      _point(0.2f * static_cast<float>(platform::engine::Screen::width()),
             0.7f * static_cast<float>(platform::engine::Screen::height()), 0.0f) {}

platform::routines::Routine FXLikeManager::Show(Vector3 startPosition, int count, std::function<void()> endAction,
                                                std::function<void()> startAction, bool isLike) {
    platform::engine::Camera* camera = _uiGlobalCanvas != nullptr ? _uiGlobalCanvas->GetCamera() : nullptr;
    // Start must be in screen pixels like _point; without a camera the position is taken to be in
    // them already.
    const Vector3 start = camera != nullptr ? camera->WorldToScreenPoint(startPosition) : startPosition;
    for (int i = 0; i < count; ++i) {
        FXLike* like = _itemPool.Spawn(start);
        if (!isLike) like->SetDoneStrike5();
        // One random offset, up to 10 units long, shifts both the bend and the landing point, so
        // likes neither share a path nor stack exactly.
        const platform::engine::Vector2 v = platform::random::InsideUnitCircle();
        const Vector3 w(10.0f * v.x, 10.0f * v.y, 0.0f);
        if (startAction) startAction();
        platform::engine::Transform& transform = like->transform();
        const Vector3 bend = (start + _point) * 0.5f + Vector3(0.0f, 2.0f, 0.0f) + w;
        tween::Sequence sequence = tween::Tween::Sequence();
        sequence.Insert(0.0f, tween::DOScale(transform, 1.0f, 0.0f));
        // Like 0 flies 0.8 s and like 1 0.9 s; started 0.12 s apart, they land at 0.8 s and 1.02
        // s. Growth runs from 0.2 s to 0.7 s, so the path always ends last.
        sequence.Insert(0.0f, tween::DOPath(transform, {start, bend, _point + w}, 0.8f + 0.1f * static_cast<float>(i),
                                            tween::PathType::CatmullRom, 10));
        sequence.Insert(0.2f, tween::DOScale(transform, 3.0f, 0.5f));
        sequence.OnComplete([this, sequence, endAction] {
            // Removed before endAction, so RunningSequences read there no longer counts this like.
            std::erase_if(_sequences, [&](const tween::Sequence& running) { return running == sequence; });
            endAction();
        });
        _sequences.push_back(sequence);
        _droppables.emplace_back(like);
        co_await platform::routines::WaitForSeconds(0.12);
    }
}

}  // namespace fx
