/*
 * Compares the numbers and resource types of a level record with fixed limits and returns the
 * faults as text. Check walks the record field by field and hands each value to a collector that
 * adds a line only for a bad one, so a single call reports every fault it finds, and an empty
 * result means none was found.
 */
#include "level/tasks/levelsettings/LevelSettingsCheck.h"

#include "core/text/EnumInfo.h"

namespace level {

namespace {

struct Faults {
    std::vector<std::string> lines;

    void Range(const std::string& field, long long value, long long low, long long high, const char* what) {
        // Both ends are allowed: for a count, 1000000 passes and 1000001 adds a line.
        if (value >= low && value <= high) return;
        lines.push_back(field + " = " + std::to_string(value) + ": " + what + " is " + std::to_string(low) + " to " +
                        std::to_string(high));
    }
    void Type(const std::string& field, EResourceType type) {
        if (core::IsDefined(type)) return;
        // A value outside the enum has no name to print, so its number is shown.
        lines.push_back(field + " = " + std::to_string(static_cast<int>(type)) + ": no such resource type");
    }
};

// Indexes count from zero, so "FullTime[2]" is the third entry.
std::string At(const char* field, std::size_t index) { return std::string(field) + "[" + std::to_string(index) + "]"; }

}  // namespace

std::vector<std::string> LevelSettingsCheck::Check(const LevelSettings& record) {
    Faults faults;
    for (std::size_t i = 0; i < record.FullTime.size(); ++i) {
        faults.Range(At("FullTime", i), record.FullTime[i], 0, kMaxSeconds, "a time in seconds");
    }
    faults.Range("UserTime", record.UserTime, 0, kMaxSeconds, "a time in seconds");
    faults.Range("ChallengeTime", record.ChallengeTime, 0, kMaxSeconds, "a time in seconds");
    faults.Range("PredictedFailCount", record.PredictedFailCount, 0, kMaxCount, "a count");
    for (std::size_t i = 0; i < record.ResourcesOnStart.size(); ++i) {
        const ResourceStack& stack = record.ResourcesOnStart[i];
        faults.Type(At("ResourcesOnStart", i) + ".ResourceType", stack.ResourceType);
        faults.Range(At("ResourcesOnStart", i) + ".ResourceCount", stack.ResourceCount, 0, kMaxCount,
                     "a resource count");
    }
    for (std::size_t i = 0; i < record.VisibleResourceTypes.size(); ++i) {
        faults.Type(At("VisibleResourceTypes", i), record.VisibleResourceTypes[i]);
    }
    // The one range here that reaches below zero.
    faults.Range("Hard", record.Hard, -kMaxHard, kMaxHard, "the difficulty");
    for (std::size_t i = 0; i < record.StarCapacity.size(); ++i) {
        faults.Range(At("StarCapacity", i), record.StarCapacity[i], 0, kMaxCount, "a star capacity");
    }
    return faults.lines;
}

}  // namespace level
