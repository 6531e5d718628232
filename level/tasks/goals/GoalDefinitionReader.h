#pragma once
// Reads a level's goal definitions: each entry is the body of one INI section
// without its header. Reading stops at the first entry without `type`; an
// unknown `type` is skipped. A `resource` or `multiplier` that names no member,
// and an event goal without `count`, are level-data faults: an error naming
// the level and the line, and that entry makes no goal while the others still
// load. A `count` that is no integer leaves Count empty (the caller's
// fallback) with its own error line.

#include "level/tasks/goals/EGoalMultiplier.h"
#include "level/tasks/records/EResourceType.h"

#include <optional>
#include <string>
#include <vector>

namespace level {

struct GoalDefinition {
    enum class EKind { Event, Count, Task };
    EKind Kind = EKind::Event;
    bool Hidden = false;
    EGoalMultiplier Multiplier = EGoalMultiplier::Small;
    std::string Icon;
    // Event goals: the whole `event` value, and its parts as target tags.
    std::string Event;
    // The tags whose objects are the targets, in the order written.
    std::vector<std::string> TargetTags;
    // Empty for a count goal whose count is no integer.
    std::optional<int> Count;
    EResourceType Resource{};
};

class GoalDefinitionReader {
public:
    static constexpr const char* kCountParseError = "Can't parse count, consider to fill it with right value.";
    // Errors go to the log; each level-data fault is also appended to
    // `faults` ("goal 2: no such resource in line ...") when given.
    static std::vector<GoalDefinition> Read(const std::vector<std::string>& definitions, int level,
                                            std::vector<std::string>* faults = nullptr);
};

}  // namespace level
