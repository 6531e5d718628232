#include "level/tasks/goals/GoalDefinitionReader.h"

#include "app/config/IniFile.h"
#include "app/config/IniSection.h"
#include "app/config/IniValue.h"
#include "core/logging/LogSystem.h"

#include <sstream>

namespace level {

namespace {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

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

// The written line of `key` in the definition, for error messages.
std::string LineOf(const std::string& definition, const std::string& key) {
    std::istringstream lines(definition);
    std::string line, found;
    while (std::getline(lines, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string name = Trim(std::string_view(line).substr(0, eq));
        if (name.size() != key.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < key.size(); ++i) same &= std::tolower(name[i]) == std::tolower(key[i]);
        if (same) found = Trim(line);
    }
    return found.empty() ? key + " (missing)" : found;
}

void Fault(int level, std::size_t index, const std::string& line, const std::string& why,
           std::vector<std::string>* faults) {
    const std::string fault = "goal " + std::to_string(index + 1) + ": " + why + " in line \"" + line + "\"";
    core::LogSystem::Error("[GoalManager] Level " + std::to_string(level) + ", " + fault + "; this goal is skipped.");
    if (faults != nullptr) faults->push_back(fault);
}

}  // namespace

std::vector<GoalDefinition> GoalDefinitionReader::Read(const std::vector<std::string>& definitions, int level,
                                                      std::vector<std::string>* faults) {
    std::vector<GoalDefinition> goals;
    for (std::size_t index = 0; index < definitions.size(); ++index) {
        const std::string& text = definitions[index];
        app::IniFile ini;
        ini.LoadText("[tmp]\n" + text);
        const app::IniSection& section = ini["tmp"];
        if (!section.ContainsKey("type")) break;
        const std::string type = section["type"].GetString();
        GoalDefinition goal;
        if (type == "event") goal.Kind = GoalDefinition::EKind::Event;
        else if (type == "count") goal.Kind = GoalDefinition::EKind::Count;
        else if (type == "task") goal.Kind = GoalDefinition::EKind::Task;
        else continue;

        goal.Hidden = section["hidden"].ToBool(false);
        goal.Icon = section["icon"].GetString();
        if (section.ContainsKey("multiplier")) {
            const auto multiplier = core::EnumFromName<EGoalMultiplier>(section["multiplier"].GetString(), true);
            if (!multiplier) {
                Fault(level, index, LineOf(text, "multiplier"), "no such multiplier", faults);
                continue;
            }
            goal.Multiplier = *multiplier;
        }
        switch (goal.Kind) {
            case GoalDefinition::EKind::Event: {
                goal.Event = section["event"].GetString();
                goal.TargetTags = SplitTags(goal.Event);
                int count = 0;
                if (!section["count"].TryConvertInt(count)) {
                    // Without a count the goal would be complete from the start and never report.
                    Fault(level, index, LineOf(text, "count"), "an event goal needs a count", faults);
                    continue;
                }
                goal.Count = count;
                break;
            }
            case GoalDefinition::EKind::Count: {
                const auto resource = core::EnumFromName<EResourceType>(section["resource"].GetString(), true);
                if (!resource) {
                    Fault(level, index, LineOf(text, "resource"), "no such resource", faults);
                    continue;
                }
                goal.Resource = *resource;
                int count = 0;
                if (section["count"].TryConvertInt(count)) goal.Count = count;
                else core::LogSystem::Error(kCountParseError);
                goal.TargetTags = SplitTags(section["guids"].GetString());
                break;
            }
            case GoalDefinition::EKind::Task:
                goal.TargetTags = SplitTags(section["guids"].GetString());
                break;
        }
        goals.push_back(std::move(goal));
    }
    return goals;
}

}  // namespace level
