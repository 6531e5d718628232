/*
 * Turns the text of each goal definition into a GoalDefinition, in the order given. Read parses
 * one text as an INI section, settles the kind, then the shared values, then those that belong to
 * the kind. A fault goes through Faults and the loop moves on to the next definition, so the
 * result can be shorter than the input and its positions need not match. The raw text stays in use
 * after parsing because fault messages quote the written line, which LineOf finds again.
 */
#include "level/tasks/goals/GoalDefinitionReader.h"

#include "app/config/IniFile.h"
#include "app/config/IniSection.h"
#include "app/config/IniValue.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"

#include <cctype>
#include <optional>
#include <sstream>

namespace level {

namespace {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Without this exit, blank text would pass npos to substr as the start, which throws.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Empty parts are kept: "a, b," gives "a", "b" and "", and an empty text gives one empty tag.
std::vector<std::string> SplitTags(const std::string& text) {
    std::vector<std::string> tags;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        tags.push_back(Trim(std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos
                                                                                            : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return tags;
}

// The written line of `key` in the definition, for error messages; empty
// when it has none.
std::string LineOf(const std::string& definition, const std::string& key) {
    std::istringstream lines(definition);
    std::string line, found;
    while (std::getline(lines, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string name = Trim(std::string_view(line).substr(0, eq));
        if (name.size() != key.size()) continue;
        bool same = true;
        // Case is ignored, so "Count = 5" is found for the key "count".
        for (std::size_t i = 0; i < key.size(); ++i) same &= std::tolower(name[i]) == std::tolower(key[i]);
        // The search goes on after a match: when a key is written twice, the later line is the one
        // returned.
        if (same) found = Trim(line);
    }
    return found;
}

// The definition on one line: its non-empty lines joined by "; ".
std::string OneLine(const std::string& definition) {
    std::istringstream lines(definition);
    std::string line, joined;
    while (std::getline(lines, line)) {
        line = Trim(line);
        if (line.empty()) continue;
        if (!joined.empty()) joined += "; ";
        joined += line;
    }
    return joined;
}

// Sends a fault to the caller's list if there is one, otherwise to the log; the level and the skip
// notice are added only in the log form.
class Faults {
public:
    Faults(int level, std::vector<std::string>* faults) : _level(level), _faults(faults) {}

    void Add(std::size_t index, const std::string& line, const std::string& why) {
        // The index counts from 0, the message from 1: index 2 reads "goal 3".
        const std::string fault = "goal " + std::to_string(index + 1) + " \"" + line + "\": " + why;
        if (_faults != nullptr) {
            _faults->push_back(fault);
        } else {
            core::LogSystem::Error("[GoalManager] Level " + std::to_string(_level) + ", " + fault +
                                   "; this goal is skipped.");
        }
    }

private:
    int _level;
    std::vector<std::string>* _faults;
};

// The `count` of a definition: nullopt with a fault when given but no whole
// number in range; `missing` when there is none (or it is empty).
std::optional<int> ReadCount(const app::IniSection& section, const std::string& text, std::size_t index,
                             Faults& faults, bool& missing) {
    // Set apart from the other failures because it is not reported here; each caller decides what
    // a missing count means.
    missing = section["count"].GetString().empty();
    if (missing) return std::nullopt;
    const std::string line = LineOf(text, "count");
    int count = 0;
    if (!section["count"].TryConvertInt(count)) {
        faults.Add(index, line, "the count is no whole number");
        return std::nullopt;
    }
    // Both ends are allowed: 0 and 1000000 pass, -1 and 1000001 are faults.
    if (count < 0 || count > GoalDefinitionReader::kMaxCount) {
        faults.Add(index, line, "a count is 0 to " + std::to_string(GoalDefinitionReader::kMaxCount));
        return std::nullopt;
    }
    return count;
}

}  // namespace

std::vector<GoalDefinition> GoalDefinitionReader::Read(const std::vector<std::string>& definitions, int level,
                                                      std::vector<std::string>* faultList,
                                                      const std::function<bool(EResourceType)>& given) {
    std::vector<GoalDefinition> goals;
    Faults faults(level, faultList);
    for (std::size_t index = 0; index < definitions.size(); ++index) {
        const std::string& text = definitions[index];
        app::IniFile ini;
        // The definition has no header of its own, so one is put in front to give its keys a
        // section that can be looked up.
        ini.LoadText("[tmp]\n" + text);
        const app::IniSection& section = ini["tmp"];
        if (!section.ContainsKey("type")) {
            faults.Add(index, OneLine(text), "it has no type line");
            continue;
        }
        const std::string type = section["type"].GetString();
        GoalDefinition goal;
        if (type == "event") goal.Kind = GoalDefinition::EKind::Event;
        else if (type == "count") goal.Kind = GoalDefinition::EKind::Count;
        else if (type == "task") goal.Kind = GoalDefinition::EKind::Task;
        else {
            faults.Add(index, LineOf(text, "type"), "no such goal type (event, count or task)");
            continue;
        }

        goal.Hidden = section["hidden"].ToBool(false);
        goal.Icon = section["icon"].GetString();
        if (section.ContainsKey("multiplier")) {
            const auto multiplier = core::EnumFromName<EGoalMultiplier>(section["multiplier"].GetString(), true);
            if (!multiplier) {
                faults.Add(index, LineOf(text, "multiplier"), "no such multiplier");
                continue;
            }
            goal.Multiplier = *multiplier;
        }
        bool missingCount = false;
        switch (goal.Kind) {
            case GoalDefinition::EKind::Event: {
                goal.Event = section["event"].GetString();
                goal.TargetTags = SplitTags(goal.Event);
                goal.Count = ReadCount(section, text, index, faults, missingCount);
                if (missingCount) {
                    // Without a count the goal would be complete from the start and never report.
                    faults.Add(index, OneLine(text), "an event goal needs a count");
                }
                // Covers the missing count reported just above and a bad one that ReadCount
                // reported; continue leaves the switch and takes the next definition.
                if (!goal.Count) continue;
                break;
            }
            case GoalDefinition::EKind::Count: {
                const auto resource = core::EnumFromName<EResourceType>(section["resource"].GetString(), true);
                if (!resource) {
                    // An empty result means that no such line is written, which tells a missing
                    // resource from an unknown name.
                    const std::string line = LineOf(text, "resource");
                    faults.Add(index, line.empty() ? OneLine(text) : line,
                               line.empty() ? "a count goal needs a resource" : "no such resource");
                    continue;
                }
                goal.Resource = *resource;
                goal.Count = ReadCount(section, text, index, faults, missingCount);
                // A bad count already has its fault; a missing one passes, and Count stays empty.
                if (!goal.Count && !missingCount) continue;
                // Tested only for a known count above 0: asking for 0 needs no source, and a
                // missing count has no amount to judge yet.
                if (given && goal.Count && *goal.Count > 0 && !given(goal.Resource)) {
                    faults.Add(index, LineOf(text, "resource"),
                               "no object of the level gives " + core::EnumToString(goal.Resource));
                    continue;
                }
                // Goes to the log even when a fault list was given, and the goal is still made.
                if (missingCount) core::LogSystem::Error(kCountParseError);
                goal.TargetTags = SplitTags(section["guids"].GetString());
                break;
            }
            case GoalDefinition::EKind::Task:
                goal.TargetTags = SplitTags(section["guids"].GetString());
                break;
        }
        // Reached only by definitions without a fault, since each fault above continues the loop.
        goals.push_back(std::move(goal));
    }
    return goals;
}

}  // namespace level
