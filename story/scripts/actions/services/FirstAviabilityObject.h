#pragma once
// Every update sends the Event of the first entry (in array order) whose
// interactable is available, or has a free path and already a task; then
// finishes. An entry whose object is missing or destroyed does not qualify.
// Entries: [{"StateController": <object>, "Event": <event>}, ...].

#include "story/scripts/TutorialProviderAction.h"

#include <memory>
#include <vector>

namespace level {
class TaskManager;
}

namespace story {

class FirstAviabilityObject : public TutorialProviderAction {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void OnUpdate(float deltaTime) override;
protected:
    void OnSetOption(platform::di::DiContainer& container) override;
    void OnDispose() override;

private:
    struct Entry {
        platform::fsm::FsmObject StateController;
        platform::fsm::FsmEvent Event;
    };
    std::vector<std::unique_ptr<Entry>> _entries;
    level::TaskManager* _taskManager = nullptr;
};

}  // namespace story
