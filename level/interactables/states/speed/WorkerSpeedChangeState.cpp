/*
 * Finds ways through the waypoint graph and puts a speed multiplier on them through
 * WayPointSpeedLedger, with this state as the writer. ApplySpeed searches, stores the ways in
 * _pathways and writes; ResetSpeed walks the same stored ways to release them, so it depends on
 * what ApplySpeed left there. Enter or the end of the interaction picks which of the two runs,
 * depending on InverseBehavior.
 */
#include "level/interactables/states/speed/WorkerSpeedChangeState.h"

#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/states/speed/WayPointSpeedLedger.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <string>
#include <utility>

namespace level {

void WorkerSpeedChangeState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("Effects", Effects);
    fields.Field("InverseBehavior", InverseBehavior);
    fields.Field("SpeedMultiplier", SpeedMultiplier);
    fields.Field("EndPoints", EndPoints);
}

void WorkerSpeedChangeState::Enter() {
    BaseState::Enter();
    // If the signal is not declared yet the flag stays false and the next Enter tries again.
    if (_signalBus != nullptr && !_isPauseSubscribed && _signalBus->IsDeclared<app::GamePauseChangedSignal>()) {
        _isPauseSubscribed = true;
        _pauseChanged = _signalBus->Subscribe<app::GamePauseChangedSignal>(
            [this](const app::GamePauseChangedSignal& s) { OnGamePauseChanged(s.Flag); });
    }
    if (!InverseBehavior) ApplySpeed();
}

void WorkerSpeedChangeState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    Interactable = false;
    if (InverseBehavior) {
        ApplySpeed();
    } else {
        ResetSpeed();
    }
    // Comes last, so the waypoint speeds are settled before the controller moves on.
    _stateController->NextState();
}

bool WorkerSpeedChangeState::FindWay(WayPoint* from, WayPoint* target, std::vector<WayPoint*>& found,
                                     std::vector<WayPoint*>& visited) {
    auto seen = [&visited](WayPoint* point) { return std::find(visited.begin(), visited.end(), point) != visited.end(); };
    if (from == nullptr || seen(from)) return false;
    visited.push_back(from);
    // A target equal to the start succeeds with found left empty, which makes a way without
    // waypoints.
    if (from == target) return true;
    // Each frame: a waypoint on the current way and the next neighbour to try.
    std::vector<std::pair<WayPoint*, std::size_t>> stack{{from, 0}};
    while (!stack.empty()) {
        // These are references into the stack, so next++ below updates the frame itself. They must
        // not be used after emplace_back, which may reallocate.
        auto& [point, next] = stack.back();
        if (next >= point->ConnectedWayPoints.size()) {
            stack.pop_back();
            continue;
        }
        WayPoint* neighbour = point->ConnectedWayPoints[next++].Get();
        if (neighbour == nullptr || seen(neighbour)) continue;
        visited.push_back(neighbour);
        if (neighbour == target) {
            found.push_back(neighbour);
            // The stack holds the way so far, with the start at index 0, which is skipped. From A
            // over B and C to D, the stack is A, B, C and found becomes D, C, B.
            for (std::size_t i = stack.size() - 1; i > 0; --i) found.push_back(stack[i].first);
            return true;
        }
        stack.emplace_back(neighbour, 0);
    }
    return false;
}

void WorkerSpeedChangeState::ApplySpeed() {
    // Without a signal bus the path controller is not asked, and the start counts as missing.
    std::vector<WayPoint*> own = _signalBus != nullptr ? _pathController->GetWayPoints() : std::vector<WayPoint*>{};
    _startPoint = own.empty() ? nullptr : own.front();
    // There is no early return: FindWay answers false for a null start, so no speed changes, but
    // missing end points are still logged and the effects still play.
    if (_startPoint.Get() == nullptr) {
        core::LogSystem::Error("[WorkerSpeedChangeState] The interactable of " +
                               core::GameObjectExtensions::GetScenePath(gameObject()) + " has no waypoint");
    }
    for (std::size_t i = 0; i < EndPoints.size(); ++i) {
        WayPoint* end = EndPoints[i].Get();
        if (end == nullptr) {
            core::LogSystem::Error("[WorkerSpeedChangeState] End point " + std::to_string(i) + " of " +
                                   core::GameObjectExtensions::GetScenePath(gameObject()) + " is missing");
            continue;
        }
        std::vector<WayPoint*> found;
        // Fresh for each end point; waypoints seen in one search would otherwise block the next.
        std::vector<WayPoint*> visited;
        if (!FindWay(_startPoint.Get(), end, found, visited)) continue;
        _pathways.emplace_back(found.begin(), found.end());
    }
    for (const auto& way : _pathways) {
        for (const auto& point : way) {
            // Ways may share waypoints. Write replaces this state's entry, so a shared one still
            // holds a single entry.
            if (WayPoint* alive = point.Get()) WayPointSpeedLedger::Write(*alive, this, SpeedMultiplier);
        }
    }
    for (const auto& effect : Effects) {
        if (auto* particles = effect.Get()) particles->Play();
    }
}

void WorkerSpeedChangeState::ResetSpeed() {
    for (const auto& way : _pathways) {
        for (const auto& point : way) {
            // A waypoint shared by two ways is released at the first visit; the second finds no
            // entry and changes nothing.
            if (WayPoint* alive = point.Get()) WayPointSpeedLedger::Release(*alive, this);
        }
    }
    _pathways.clear();
    for (const auto& effect : Effects) {
        if (auto* particles = effect.Get()) particles->Stop();
    }
}

void WorkerSpeedChangeState::OnGamePauseChanged(bool paused) {
    for (const auto& effect : Effects) {
        auto* particles = effect.Get();
        if (particles == nullptr) continue;
        if (paused) {
            particles->Pause();
        } else {
            particles->Play();
        }
    }
}

void WorkerSpeedChangeState::Dispose() {
    // The handler holds a raw this, so the subscription has to end before the object does.
    // Clearing the flag lets a later Enter subscribe again.
    _pauseChanged.Reset();
    _isPauseSubscribed = false;
}

void WorkerSpeedChangeState::OnDestroy() {
    Dispose();
    BaseState::OnDestroy();
}

}  // namespace level
