/*
 * Sends icons one after another from a start point to an end point, fading each in and out. Show
 * is a coroutine that starts one flight per step and records it in _sequences, with its icon in
 * _droppables. Completion, a kill and KillAll all go through Finish, which returns the icon only
 * the first time a flight reaches it.
 */
#include "fx/effects/likes/FXFlyingIconManager.h"

#include "app/flow/GameSignals.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/graphics/Image.h"

#include <algorithm>
#include <utility>

namespace fx {

using platform::engine::Vector3;
namespace tween = platform::tween;

FXFlyingIconManager::FXFlyingIconManager(FXFlyingIcon::Pool& itemPool, ui::UIGlobalCanvas* uiGlobalCanvas,
                                         platform::signals::SignalBus& signalBus)
    : _itemPool(itemPool), _uiGlobalCanvas(uiGlobalCanvas), _signalBus(signalBus) {
    _gameStateToken = _signalBus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& signal) {
        // Flights still under way are cut off when the game leaves the Victory state, not when it
        // enters it.
        if (signal && signal->OldGameState == save::GameState::Victory) KillAll();
    });
}

FXFlyingIconManager::~FXFlyingIconManager() = default;

void FXFlyingIconManager::Dispose() { _gameStateToken.Reset(); }

// startAction and endAction run per icon, not once per call. endAction is called without a check
// and must be set; startAction may be empty. A count of zero spawns nothing.
platform::routines::Routine FXFlyingIconManager::Show(Vector3 startPosition, Vector3 endPosition,
                                                      platform::engine::Sprite icon, int count,
                                                      std::function<void()> endAction, std::function<void()> startAction,
                                                      bool isLike) {
    (void)isLike;
    for (int i = 0; i < count; ++i) {
        FXFlyingIcon* flying = _itemPool.Spawn(startPosition);
        platform::engine::Transform& transform = flying->transform();
        if (flying->IconImage != nullptr) {
            flying->IconImage->SetSpriteData(icon);
            // Only the alpha is changed, so the image keeps its tint while it starts out
            // invisible.
            platform::engine::Color color = flying->IconImage->color();
            color.a = 0.0f;
            flying->IconImage->SetColor(color);
        }
        transform.SetLocalScale({0.0f, 0.0f, 0.0f});

        tween::Sequence sequence = tween::Tween::Sequence();
        _sequences.push_back({sequence, flying});
        if (startAction) startAction();
        sequence.Append(tween::DOScale(transform, 2.0f, 0.5f));
        if (flying->IconImage != nullptr) sequence.Join(tween::DOFade(*flying->IconImage, 1.0f, 0.5f));
        sequence.AppendInterval(0.2f);
        // Each later icon flies 0.1 s longer: 1.0 s for the first, 1.3 s for the fourth. With
        // starts 0.12 s apart, arrivals are about 0.22 s apart.
        sequence.Append(tween::DOPath(transform, {endPosition}, 1.0f + 0.1f * static_cast<float>(i),
                                      tween::PathType::CatmullRom, 10));
        if (flying->IconImage != nullptr) sequence.Append(tween::DOFade(*flying->IconImage, 0.0f, 0.2f));
        sequence.OnComplete([this, sequence, endAction] {
            // Finish answers true only while the flight is still recorded, so a flight already
            // ended by a kill does not report an arrival.
            if (Finish(sequence)) endAction();
        });
        // A killed flight gives its icon back without running endAction.
        sequence.OnKill([this, sequence] { Finish(sequence); });
        _droppables.emplace_back(flying);
        co_await platform::routines::WaitForSeconds(0.12);
    }
}

bool FXFlyingIconManager::Finish(const tween::Sequence& sequence) {
    auto it = std::find_if(_sequences.begin(), _sequences.end(), [&](const Flight& flight) { return flight.sequence == sequence; });
    if (it == _sequences.end()) return false;  // already ended
    platform::engine::ObjectRef<FXFlyingIcon> icon = it->icon;
    // Erased before the despawn, so a further Finish for the same sequence finds nothing and
    // cannot return the icon twice.
    _sequences.erase(it);
    FXFlyingIcon* live = icon.Get();
    // When the icon's object is gone, live is null and this removes every reference that has gone
    // dead, not just this one.
    std::erase_if(_droppables, [&](const platform::engine::ObjectRef<FXFlyingIcon>& ref) { return ref.Get() == live; });
    if (live != nullptr) _itemPool.Despawn(live);
    return true;
}

void FXFlyingIconManager::KillAll() {
    // Each kill ends its own flight; a copy keeps the walk whole.
    std::vector<Flight> flights = _sequences;
    for (Flight& flight : flights) flight.sequence.Kill(false);
    // Covers a flight whose kill did not reach Finish; for the others this finds no entry and does
    // nothing.
    for (Flight& flight : flights) Finish(flight.sequence);
    _sequences.clear();
}

}  // namespace fx
