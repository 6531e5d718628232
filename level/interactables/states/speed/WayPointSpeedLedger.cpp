/*
 * Keeps a waypoint's speed in step with its list of writers: Write moves the caller to the end,
 * Release takes it out, and the last entry left decides.
 */
#include "level/interactables/states/speed/WayPointSpeedLedger.h"

#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/SceneObject.h"

#include <algorithm>

namespace level {

void WayPointSpeedLedger::Write(WayPoint& point, const void* writer, float multiplier) {
    auto* ledger = point.GetComponent<WayPointSpeedLedger>();
    if (ledger == nullptr) ledger = &point.gameObject().AddComponent<WayPointSpeedLedger>();
    auto& writers = ledger->_writers;
    // Must precede the erase: a sole writer writing again would otherwise have its own 0.4 saved
    // as the waypoint's value.
    if (writers.empty()) ledger->_ownMultiplier = point.SpeedMultiplier;
    std::erase_if(writers, [writer](const auto& entry) { return entry.first == writer; });
    writers.emplace_back(writer, multiplier);
    point.SpeedMultiplier = multiplier;
}

void WayPointSpeedLedger::Release(WayPoint& point, const void* writer) {
    auto* ledger = point.GetComponent<WayPointSpeedLedger>();
    if (ledger == nullptr) return;
    auto& writers = ledger->_writers;
    if (std::erase_if(writers, [writer](const auto& entry) { return entry.first == writer; }) == 0) return;
    // Own 1.0, then A 0.4 and B 0.6: releasing A keeps 0.6, releasing B restores 1.0.
    point.SpeedMultiplier = writers.empty() ? ledger->_ownMultiplier : writers.back().second;
}

}  // namespace level
