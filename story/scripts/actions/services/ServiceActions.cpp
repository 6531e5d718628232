// The script actions that resolve level services (ITutorialProvider).

#include "analytics/AnalyticsGlobalContext.h"
#include "analytics/IGameAnalyticsGroup.h"
#include "fx/OutlineUpdatedSignal.h"
#include "level/interactables/controller/StateController.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/timer/TimerSignals.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "story/scripts/actions/EnumNames.h"
#include "story/scripts/actions/services/ActivateGoal.h"
#include "story/scripts/actions/services/AnimationLoop.h"
#include "story/scripts/actions/services/BonusCountChange.h"
#include "story/scripts/actions/services/CheckBoosterRework.h"
#include "story/scripts/actions/services/CheckTutorialVisible.h"
#include "story/scripts/actions/services/FSMForceTaskCancel.h"
#include "story/scripts/actions/services/FSMGoalEventCompleted.h"
#include "story/scripts/actions/services/FirstAviabilityObject.h"
#include "story/scripts/actions/services/SendTutorialAnalyticsEvent.h"
#include "story/scripts/actions/services/SetTutorialVisible.h"
#include "story/scripts/actions/services/StopLevelTimer.h"
#include "story/scripts/actions/services/UpdateOutlineAction.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace story {
namespace {

// Each of the six bonus types maps to its own analytics item, and the names don't always match:
// QuickResources is reported as ResourcesMultiplier, Acceleration as Accelerator.
analytics::EAnalyticsItemType AnalyticsItemOf(core::BonusType type) {
    switch (type) {
        case core::BonusType::Acceleration: return analytics::EAnalyticsItemType::Accelerator;
        case core::BonusType::QuickResources: return analytics::EAnalyticsItemType::ResourcesMultiplier;
        case core::BonusType::MultifunctionalHammer: return analytics::EAnalyticsItemType::Hammer;
        case core::BonusType::CancelTask: return analytics::EAnalyticsItemType::CancelTask;
        case core::BonusType::FireworksStrikeBonus: return analytics::EAnalyticsItemType::Fireworks;
        case core::BonusType::SuperWorker: return analytics::EAnalyticsItemType::SuperWorker;
    }
    // Reached only by a value that has no case above. It is then reported as Accelerator, and the
    // return also keeps control from running off the end of a function that must give a value.
    return analytics::EAnalyticsItemType::Accelerator;
}

// Gives null both when no save manager was resolved and when the manager has no active storage, so
// callers test one pointer for both. It is asked for again on each entry and not kept, so a step
// works on the storage active at that moment.
save::ISaveStorage* Profile(save::ISaveManager* saveManager) {
    return saveManager != nullptr ? saveManager->GetActiveStorage() : nullptr;
}

}  // namespace

// --- ActivateGoal
void ActivateGoal::ReadFields(const nlohmann::json& fields) { Read(_goalTag, fields, "GoalTag"); }
// The resolved pointer may be null, so OnEnter tests it before use.
void ActivateGoal::OnSetOption(platform::di::DiContainer& c) { _goalManager = c.TryResolve<level::GoalManager>(); }
void ActivateGoal::OnDispose() { _goalManager = nullptr; }
// The loop does not stop at the first match, so goals that share the tag all become visible. An
// empty tag touches no goal. Whether or not a goal matched, the action finishes and the script
// goes on.
void ActivateGoal::OnEnter() {
    const std::string& tag = _goalTag.Value();
    if (!tag.empty() && _goalManager != nullptr) {
        for (level::IGoal* goal : _goalManager->GetAllGoals()) {
            if (goal != nullptr && goal->GetId() == tag) goal->Visible(true);
        }
    }
    Finish();
}

// --- AnimationLoop
void AnimationLoop::ReadFields(const nlohmann::json&) {}
// Bus() gives a reference, so the pointer is set from here until OnDispose clears it. The null
// test in OnEnter covers an entry outside that span.
void AnimationLoop::OnSetOption(platform::di::DiContainer& c) { _signalBus = &c.Bus(); }
void AnimationLoop::OnDispose() { _signalBus = nullptr; }
void AnimationLoop::OnEnter() {
    if (_signalBus != nullptr) _signalBus->Fire(level::AnimationLoopSignal{});
    Finish();
}

// --- BonusCountChange
BonusCountChange::BonusCountChange() : _bonusType(EnumNames<core::BonusType>()) {}
void BonusCountChange::ReadFields(const nlohmann::json& fields) {
    Read(_bonusType, fields, "BonusType");
    Read(_count, fields, "Count");
}
// Both services are optional. Without the bonus manager nothing is granted; without analytics the
// grant still happens and is just not reported.
void BonusCountChange::OnSetOption(platform::di::DiContainer& c) {
    _bonusManager = c.TryResolve<meta::IBonusManager>();
    _analytics = c.TryResolve<analytics::IGameAnalyticsGroup>();
}
void BonusCountChange::OnDispose() {
    _bonusManager = nullptr;
    _analytics = nullptr;
}
// A missing manager and an unknown bonus both end as a null bonus, which skips the grant but still
// finishes the action.
void BonusCountChange::OnEnter() {
    const core::BonusType type = _bonusType.Value();
    meta::IBonus* bonus = _bonusManager != nullptr ? _bonusManager->GetBonus(type) : nullptr;
    if (bonus != nullptr) {
        // Count is a target level, not an amount to add. With Count 3 and 1 in stock, missing is 2
        // and two are granted; with 5 in stock it is -2 and the stock stays as it is.
        const int missing = _count.Value() - bonus->Settings().CountBonus;
        if (missing > 0) {
            // A non-null bonus can only have come from the manager, so _bonusManager needs no
            // second test here.
            _bonusManager->IncreaseBonusCount(type, missing);
            // Analytics gets the amount really granted, 2 in the example above, and not Count.
            if (_analytics != nullptr) _analytics->ItemForFree(AnalyticsItemOf(type), missing, core::EBuyItemReason::Tutorial);
        }
    }
    Finish();
}

// --- CheckBoosterRework
void CheckBoosterRework::ReadFields(const nlohmann::json& fields) {
    Read(_sendTrueEvent, fields, "SendTrueEvent");
    Read(_sendFalseEvent, fields, "SendFalseEvent");
}
void CheckBoosterRework::OnSetOption(platform::di::DiContainer& c) { _boosterManager = c.TryResolve<meta::IBoosterManager>(); }
void CheckBoosterRework::OnDispose() { _boosterManager = nullptr; }
void CheckBoosterRework::OnEnter() { Send(_sendTrueEvent); }

// --- CheckTutorialVisible / SetTutorialVisible
void CheckTutorialVisible::ReadFields(const nlohmann::json& fields) { Read(_tutorialId, fields, "TutorialId"); }
void CheckTutorialVisible::OnSetOption(platform::di::DiContainer& c) { _saveManager = c.TryResolve<save::ISaveManager>(); }
void CheckTutorialVisible::OnDispose() { _saveManager = nullptr; }
// A missing profile holds the script in this state just as an already shown tutorial does. The
// tests run left to right, so the profile is known to exist before it is asked about the id.
void CheckTutorialVisible::OnEnter() {
    const std::string& id = _tutorialId.Value();
    save::ISaveStorage* profile = Profile(_saveManager);
    if (!id.empty() && profile != nullptr && !profile->GetIsLevelTutorialAlreadyVisible(id)) Finish();
}

void SetTutorialVisible::ReadFields(const nlohmann::json& fields) { Read(_tutorialId, fields, "TutorialId"); }
void SetTutorialVisible::OnSetOption(platform::di::DiContainer& c) { _saveManager = c.TryResolve<save::ISaveManager>(); }
void SetTutorialVisible::OnDispose() { _saveManager = nullptr; }
void SetTutorialVisible::OnEnter() {
    const std::string& id = _tutorialId.Value();
    save::ISaveStorage* profile = Profile(_saveManager);
    // Returning without Finish() leaves the action unfinished, for a missing profile as well as
    // for an empty id.
    if (id.empty() || profile == nullptr) return;
    // The mark is set before the save is asked for, so the saved data includes it. The id must
    // equal the one CheckTutorialVisible reads, or that check will not see the mark.
    profile->SetIsLevelTutorialAlreadyVisible(id);
    // The profile was reached through _saveManager, so the pointer is known to be set here.
    _saveManager->Save(false);
    Finish();
}

// --- FirstAviabilityObject
void FirstAviabilityObject::ReadFields(const nlohmann::json& fields) {
    auto it = fields.find("AviabilityObjectSettings");
    // Without the field the list stays empty, and OnUpdate then finds no entry and does not
    // finish. A field of the wrong shape throws instead.
    if (it == fields.end()) return;
    if (!it->is_array()) throw std::invalid_argument("field \"AviabilityObjectSettings\" must be an array of entries");
    for (const auto& element : *it) {
        if (!element.is_object()) throw std::invalid_argument("an AviabilityObjectSettings entry is an object");
        // The entry joins the list only after both fields have been read. If a read throws, the
        // unique_ptr frees it and no half-read entry is left behind. Array order is kept, and
        // OnUpdate uses it as the priority.
        auto entry = std::make_unique<Entry>();
        Read(entry->StateController, element, "StateController");
        Read(entry->Event, element, "Event");
        _entries.push_back(std::move(entry));
    }
}
void FirstAviabilityObject::OnSetOption(platform::di::DiContainer& c) { _taskManager = c.TryResolve<level::TaskManager>(); }
void FirstAviabilityObject::OnDispose() { _taskManager = nullptr; }
// The entries are checked again on each update until one qualifies, so an object that becomes
// available later is still picked up.
void FirstAviabilityObject::OnUpdate(float) {
    for (const auto& entry : _entries) {
        // A weak reference: an interactable destroyed since reads as missing.
        auto* controller = entry->StateController.GetComponent<level::StateController>();
        if (controller == nullptr) continue;
        // The second half covers an object that is reachable but already has a task:
        // CheckTaskNotDuplicated gives false for it. Without a task manager only IsAvailable() can
        // qualify an entry.
        const bool qualifies = controller->IsAvailable() ||
                               (controller->IsPathAvailable() && _taskManager != nullptr &&
                                !_taskManager->CheckTaskNotDuplicated(*controller));
        if (!qualifies) continue;
        Send(entry->Event);
        Finish();
        // Stops at the first match, so at most one event is sent even when several entries qualify
        // together.
        return;
    }
}

// --- FSMForceTaskCancel
void FSMForceTaskCancel::ReadFields(const nlohmann::json& fields) { Read(_targetGameObject, fields, "TargetGameObject"); }
void FSMForceTaskCancel::OnSetOption(platform::di::DiContainer& c) { _taskManager = c.TryResolve<level::TaskManager>(); }
void FSMForceTaskCancel::OnDispose() { _taskManager = nullptr; }
void FSMForceTaskCancel::OnEnter() {
    // Only an unset object leaves the action unfinished. An object that is set but is no task
    // target, or has no task, goes on to Finish().
    if (_targetGameObject.IsNone()) return;
    auto* target = _targetGameObject.GetComponent<level::ITaskTarget>();
    if (target != nullptr && _taskManager != nullptr) {
        // The task is looked up first and then cancelled through its own target; when there is
        // none, nothing is cancelled. The result of TryCancelTask is not checked, so the script
        // goes on either way.
        if (auto task = _taskManager->GetTaskForTarget(*target)) _taskManager->TryCancelTask(task->GetTarget(), true);
    }
    Finish();
}

// --- FSMGoalEventCompleted
void FSMGoalEventCompleted::ReadFields(const nlohmann::json& fields) {
    Read(_goalEvent, fields, "GoalEvent");
    Read(_unHideHiddenGoal, fields, "UnHideHiddenGoal");
}
void FSMGoalEventCompleted::OnSetOption(platform::di::DiContainer& c) { _signalBus = &c.Bus(); }
void FSMGoalEventCompleted::OnDispose() { _signalBus = nullptr; }
void FSMGoalEventCompleted::OnEnter() {
    // The test is for an unset field, not for an empty string, unlike the tag test in
    // ActivateGoal.
    if (!_goalEvent.IsNone() && _signalBus != nullptr) {
        _signalBus->Fire(std::make_shared<level::GoalEventSignal>(
            level::GoalEventSignal{_goalEvent.Value(), nullptr, _unHideHiddenGoal.Value()}));
    }
    Finish();
}

// --- SendTutorialAnalyticsEvent
void SendTutorialAnalyticsEvent::ReadFields(const nlohmann::json& fields) {
    Read(_eventType, fields, "EventType");
    Read(_stepIndex, fields, "StepIndex");
    Read(_tutorialId, fields, "TutorialId");
}
void SendTutorialAnalyticsEvent::OnSetOption(platform::di::DiContainer& c) {
    _analytics = c.TryResolve<analytics::IGameAnalyticsGroup>();
    _globalContext = c.TryResolve<analytics::AnalyticsGlobalContext>();
}
void SendTutorialAnalyticsEvent::OnDispose() {
    _analytics = nullptr;
    _globalContext = nullptr;
}
// With level 5, "level_3_2_intro" becomes "3_2_intro", the text between its first two underscores
// is "2", and the result is "level_5_2". The number inside the id is dropped in favour of the
// level passed in. An unset id becomes "noid", which has no underscore, so its part stays "0" and
// the result is "level_5_0".
std::string SendTutorialAnalyticsEvent::TutorialText(const platform::fsm::FsmString& tutorialId, int level) {
    std::string id = tutorialId.IsNone() ? "noid" : tutorialId.Value();
    // Removes each "level_" found, six characters at a time. The search resumes at the place of
    // the cut, so "level_level_3" shrinks to "3".
    for (auto at = id.find("level_"); at != std::string::npos; at = id.find("level_", at)) id.erase(at, 6);
    std::string part = "0";
    if (auto first = id.find('_'); first != std::string::npos) {
        const auto second = id.find('_', first + 1);
        // Without a second underscore the part runs to the end: "3_12" gives "12". An id that ends
        // right after the first underscore gives an empty part.
        part = id.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    return "level_" + std::to_string(level) + "_" + part;
}
void SendTutorialAnalyticsEvent::OnUpdate(float) {
    if (_analytics != nullptr) {
        // Without the global context the level is reported as 0.
        const std::string text = TutorialText(_tutorialId, _globalContext != nullptr ? _globalContext->GetCurrentLevel() : 0);
        switch (_eventType.Value()) {
            case eEventType::TutorialStart: _analytics->TutorialStart(text); break;
            case eEventType::TutorialStep: _analytics->TutorialStep(text, _stepIndex.Value()); break;
            case eEventType::TutorialFinished: _analytics->TutorialComplete(text); break;
        }
    }
    // Finishes even when there is no analytics service to report to, so a script never waits on
    // reporting.
    Finish();
}

// --- StopLevelTimer
void StopLevelTimer::ReadFields(const nlohmann::json& fields) { Read(_stop, fields, "Stop"); }
void StopLevelTimer::OnSetOption(platform::di::DiContainer& c) { _signalBus = &c.Bus(); }
void StopLevelTimer::OnDispose() { _signalBus = nullptr; }
void StopLevelTimer::OnEnter() {
    if (_signalBus != nullptr) _signalBus->Fire(level::LevelTimerStopSignal{_stop.Value()});
    Finish();
}

// --- UpdateOutlineAction
void UpdateOutlineAction::ReadFields(const nlohmann::json& fields) {
    Read(_stateControllerArray, fields, "StateControllerArray");
}
void UpdateOutlineAction::OnSetOption(platform::di::DiContainer& c) { _signalBus = &c.Bus(); }
void UpdateOutlineAction::OnDispose() { _signalBus = nullptr; }
void UpdateOutlineAction::OnEnter() {
    if (_signalBus != nullptr) {
        // Each interactable gets a signal of its own, fired in array order within this one call.
        for (auto* object : _stateControllerArray.Value()) {
            if (auto* controller = object->GetComponent<level::StateController>()) {
                _signalBus->Fire(fx::OutlineUpdatedSignal{controller});
            }
        }
    }
    Finish();
}

}  // namespace story
