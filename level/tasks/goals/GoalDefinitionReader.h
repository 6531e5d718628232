#pragma once
// Reads a level's goal definitions: each entry is the body of one INI section
// without its header. A definition that cannot make the goal its designer
// meant is a level-data fault and makes no goal, while the others still
// load: no `type` line, a `type` other than "event", "count" or "task"
// (compared exactly), a `resource` or `multiplier` that names no member, an
// event goal without `count`, and a `count` that is no whole number from 0 to
// kMaxCount, and, when the caller says which resources the level can give
// at all, a count goal that asks for some of a resource no object gives (it
// could never be reached). A count goal without any `count` line asks for
// what the map provides (the caller's fallback: Count stays empty), with the
// error line kCountParseError.
//
// Each fault reads "goal <n> \"<its line>\": <what is wrong>" (the whole
// definition, its lines joined by "; ", when no single line is at fault).

#include "level/tasks/goals/EGoalMultiplier.h"
#include "level/tasks/records/EResourceType.h"

#include <functional>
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
    static constexpr int kMaxCount = 1'000'000;
    // The level-data faults go to `faults` when given (the caller reports
    // them), else each to the log as an error naming the level.
    // `given`, when set, answers whether anything of the level gives a resource.
    static std::vector<GoalDefinition> Read(const std::vector<std::string>& definitions, int level,
                                            std::vector<std::string>* faults = nullptr,
                                            const std::function<bool(EResourceType)>& given = {});
};

}  // namespace level
