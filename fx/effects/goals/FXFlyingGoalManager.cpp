/*
 * Flies goal icons to their panel items and keeps a record of each flight until its callback has
 * run. DropGoalInUi and DropGoal each spawn an icon, build a sequence and pass it to Fly, which
 * records it and adds the completion step that returns the icon. Pausing and IsInProgress both
 * work from that record, so an icon taken straight from SpawnGoal is not covered by either.
 */
#include "fx/effects/goals/FXFlyingGoalManager.h"

#include "app/flow/GameSignals.h"
#include "fx/audio/AudioSignals.h"
#include "fx/audio/AudioUIHandler.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/UnitPoints.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "ui/hud/panels/GamePlayPanel.h"

#include <algorithm>
#include <utility>

namespace fx {

using platform::engine::Vector3;
namespace tween = platform::tween;
using Clip = AudioUIHandler::EUIAudioClip;

FXFlyingGoalManager::FXFlyingGoalManager(ui::GamePlayPanel* gamePlayPanel, FXFlyingGoal::Pool& fxFlyingGoalPool,
                                         platform::signals::SignalBus& signalBus)
    : _gamePlayPanel(gamePlayPanel), _fxFlyingGoalPool(fxFlyingGoalPool), _signalBus(signalBus) {
    // On a bus that does not declare the pause signal no subscription is made, and OnPauseChanged
    // is not called.
    if (_signalBus.IsDeclared<app::GamePauseChangedSignal>()) {
        _pauseToken = _signalBus.Subscribe<app::GamePauseChangedSignal>(
            [this](const app::GamePauseChangedSignal& signal) { OnPauseChanged(signal.Flag); });
    }
}

FXFlyingGoalManager::~FXFlyingGoalManager() = default;

void FXFlyingGoalManager::Dispose() { _pauseToken.Reset(); }

Vector3 FXFlyingGoalManager::TargetOf(const std::string& goalId) const {
    // Without an item for the goal the panel answers its own position.
    return _gamePlayPanel != nullptr ? _gamePlayPanel->GetItemPosition(goalId) : Vector3{};
}

FXFlyingGoal* FXFlyingGoalManager::SpawnGoal(const Vector3& position, const std::string& goalId) {
    std::string icon = _gamePlayPanel != nullptr ? _gamePlayPanel->GetItemIcon(goalId) : std::string();
    // A goal without a panel item is asked for by its id.
    if (icon.empty()) icon = goalId;
    return _fxFlyingGoalPool.Spawn(position, std::move(icon));
}

void FXFlyingGoalManager::PlaySound(int clip) {
    UIAudioPlaySignal signal;
    // The number is cast back unchecked, so callers must pass the value of an EUIAudioClip.
    signal.AudioClip = static_cast<Clip>(clip);
    _signalBus.TryFire(signal);
}

void FXFlyingGoalManager::DropGoalInUi(const Vector3& position, const std::string& goalId, std::function<void()> callback) {
    FXFlyingGoal* goal = SpawnGoal(position, goalId);
    const Vector3 target = TargetOf(goalId);
    platform::engine::Transform& transform = goal->transform();
    tween::Sequence sequence = tween::Tween::Sequence();
    sequence.AppendCallback([this] { PlaySound(static_cast<int>(Clip::GoalFlying)); });
    // The midpoint of the flight plus a random offset, so icons sharing both ends still take
    // different curves. From (0, 0, 0) to (4, 2, 0) the midpoint is (2, 1, 0).
    const Vector3 bend = (position + target) * 0.5f + platform::random::InsideUnitSphere();
    sequence.Append(tween::DOPath(transform, {bend, target}, 0.8f, tween::PathType::CatmullRom, 10));
    sequence.Insert(0.0f, tween::DOScale(transform, 1.5f, 0.8f));
    Fly(goal, sequence, std::move(callback));
}

void FXFlyingGoalManager::DropGoal(const Vector3& position, const std::string& goalId, std::function<void()> callback) {
    FXFlyingGoal* goal = SpawnGoal(position, goalId);
    const Vector3 target = TargetOf(goalId);
    platform::engine::Transform& transform = goal->transform();
    tween::Sequence sequence = tween::Tween::Sequence();
    sequence.AppendCallback([this] { PlaySound(static_cast<int>(Clip::GoalFlying)); });
    // The first leg ends at the origin, so half the position is its midpoint: (4, 2, 0) gives (2,
    // 1, 0) before the offset.
    const Vector3 out = position * 0.5f + platform::random::InsideUnitSphere() * 2.0f;
    sequence.Append(tween::DOPath(transform, {out, Vector3{}}, 0.5f, tween::PathType::CatmullRom, 10));
    sequence.AppendCallback([this] { PlaySound(static_cast<int>(Clip::GoalInCenter)); });
    // The icon is already at the origin, so this move covers no distance and serves as the 0.2 s
    // hold.
    sequence.Append(tween::DOMove(transform, Vector3{}, 0.2f));
    const Vector3 in = target * 0.5f + platform::random::InsideUnitSphere() * 2.0f;
    sequence.Append(tween::DOPath(transform, {in, target}, 0.5f, tween::PathType::CatmullRom, 10));
    sequence.Insert(0.0f, tween::DOScale(transform, 3.0f, 0.6f));
    // The legs last 0.5 + 0.2 + 0.5 = 1.2 s, and the two scale tweens halve that: the icon grows
    // to 3 until 0.6 s, during the hold, then shrinks to 2 by arrival.
    sequence.Insert(0.6f, tween::DOScale(transform, 2.0f, 0.6f));
    Fly(goal, sequence, std::move(callback));
}

void FXFlyingGoalManager::Fly(FXFlyingGoal* goal, tween::Sequence sequence, std::function<void()> callback) {
    // The serial names the flight, since the pool can hand the same icon to a later one and the
    // pointer alone would not tell them apart.
    const std::uint64_t serial = ++_flightSerial;
    _dictionaryFXFlyingGoal.push_back({goal, sequence, serial});
    sequence.OnComplete([this, goal, serial, alive = std::weak_ptr<int>(_alive), callback = std::move(callback)] {
        // Checked before any member is used, because the sequence can complete after the manager
        // is gone.
        if (alive.expired()) return;
        const auto ofThisFlight = [serial](const Flight& flight) { return flight.serial == serial; };
        PlaySound(static_cast<int>(Clip::GoalCompleted));
        auto it = std::find_if(_dictionaryFXFlyingGoal.begin(), _dictionaryFXFlyingGoal.end(), ofThisFlight);
        // An icon whose object is gone is not returned to the pool, but the sound and the callback
        // still happen.
        if (it != _dictionaryFXFlyingGoal.end() && it->goal.Get() != nullptr) _fxFlyingGoalPool.Despawn(goal);
        // The flight is still in the list here, which keeps IsInProgress true while the callback
        // runs.
        if (callback) callback();
        // Found again: the callback may have started other flights (of the same icon, too).
        it = std::find_if(_dictionaryFXFlyingGoal.begin(), _dictionaryFXFlyingGoal.end(), ofThisFlight);
        if (it != _dictionaryFXFlyingGoal.end()) _dictionaryFXFlyingGoal.erase(it);
    });
}

void FXFlyingGoalManager::OnPauseChanged(bool paused) {
    // Sequences are halted and resumed in place, so time spent paused does not shorten a flight.
    for (Flight& flight : _dictionaryFXFlyingGoal) {
        if (paused) {
            flight.sequence.Pause();
        } else {
            flight.sequence.Play();
        }
    }
}

}  // namespace fx
