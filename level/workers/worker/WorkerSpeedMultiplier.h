#pragma once
// A named factor on one worker's walking speed or work speed, held in the
// worker's list of multipliers (at most one per type and id). A time-limited
// one is counted down by the worker's movement tick and dropped at or below 0.

#include <cstdint>
#include <functional>
#include <string>

namespace level {

enum class WorkerSpeedMultiplierType : std::int32_t { Movement = 0, Interact = 1 };

const char* ToString(WorkerSpeedMultiplierType type);

struct WorkerSpeedMultiplier {
    WorkerSpeedMultiplierType type = WorkerSpeedMultiplierType::Movement;
    std::string id;
    float multiplier = 1.0f;
    bool timeLimited = false;
    float time = 0.0f;
};

// Selects multipliers to remove; keep long-lived ones instead of making one per call.
using WorkerSpeedMultiplierPredicate = std::function<bool(const WorkerSpeedMultiplier&)>;

}  // namespace level
