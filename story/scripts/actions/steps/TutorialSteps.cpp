// The script actions that open tutorial steps, and the tutorial-mode toggles.

#include "app/flow/GameManager.h"
#include "app/text/LocalizationSystem.h"
#include "core/enums/BonusType.h"
#include "level/interactables/kinds/droppable/DroppableStateController.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/interactables/kinds/movers/IMovingProvider.h"
#include "level/interactables/providers/IResourceConsumer.h"
#include "level/tasks/entities/MapEntity.h"
#include "level/tasks/goals/IGoalTarget.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/IWorker.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/fsm/FsmError.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "story/scripts/actions/steps/TutorialBonusToggle.h"
#include "story/scripts/actions/steps/TutorialDragAndDropFSMProvider.h"
#include "story/scripts/actions/steps/TutorialFSMProvider.h"
#include "story/scripts/actions/steps/TutorialGoalFSMProvider.h"
#include "story/scripts/actions/steps/TutorialHintAndResourceFSMProvider.h"
#include "story/scripts/actions/steps/TutorialModeToggle.h"
#include "story/scripts/actions/steps/TutorialMovingFSMProvider.h"
#include "story/scripts/actions/steps/TutorialStarFSMProvider.h"
#include "story/scripts/actions/steps/TutorialTapFSMProvider.h"
#include "story/scripts/actions/steps/TutorialTwoObjectFSMProvider.h"
#include "story/scripts/actions/steps/TutorialTwoTargetFSMProvider.h"
#include "story/scripts/actions/steps/TutorialWorkerFSMProvider.h"
#include "story/tutorials/TutorialWindow.h"
#include "ui/hud/panels/BonusPanelSignals.h"
#include "ui/hud/panels/GamePlayPanel.h"
#include "ui/hud/panels/GamePlayPanelItem.h"
#include "ui/windows/managers/GameWindowManager.h"

#include <nlohmann/json.hpp>

#include <array>

namespace story {

using platform::engine::SceneObject;
using platform::engine::Vector3;

namespace {

// The position in this list is the arrow value plus one, which ReadArrow relies on: "Down" at
// index 0 is -1 and "Up" at index 4 is 3. Reordering the names would silently change what level
// data means.
constexpr std::array<std::string_view, 5> kArrowNames{"Down", "DownRight", "Right", "UpRight", "Up"};

// Accepts null and answers false for it, so callers can use it as a single test on an object that
// may be gone.
bool HasMapEntity(SceneObject* object) { return object != nullptr && object->GetComponent<level::MapEntity>() != nullptr; }

// These three kinds may open with a null target. TutorialFSMProvider and TutorialGoalFSMProvider
// open nothing for other kinds when their target is missing.
bool IsTargetlessKind(TutorialWindowEState kind) {
    return kind == TutorialWindowEState::Bonus || kind == TutorialWindowEState::TimeBar ||
           kind == TutorialWindowEState::BonusEmptyClick;
}

}  // namespace

// --- TutorialStepProvider
void TutorialStepProvider::ReadFields(const nlohmann::json& fields) { Read(_fsmMessage, fields, "FSMMessage"); }

// Every derived step that overrides this calls it first. Without that call _windowManager stays
// null and Open() returns without showing anything.
void TutorialStepProvider::OnSetOption(platform::di::DiContainer& c) {
    _windowManager = c.TryResolve<ui::GameWindowManager>();
    _saveManager = c.TryResolve<save::ISaveManager>();
}

void TutorialStepProvider::OnDispose() {
    _windowManager = nullptr;
    _saveManager = nullptr;
}

// Numbers are stored without a range check, and the check comes later: in Open() for the main
// arrow, in the step itself for an arrow passed on as an extra. An unknown name is refused here
// with an FsmError.
bool TutorialStepProvider::ReadArrow(platform::fsm::FsmInt& arrow, const nlohmann::json& fields,
                                     std::string_view key) const {
    auto it = fields.find(key);
    // A missing field keeps the default the step was declared with, such as 3 (Up) for the star
    // step.
    if (it == fields.end()) return true;
    if (it->is_string()) {
        const std::string name = it->get<std::string>();
        for (std::size_t i = 0; i < kArrowNames.size(); ++i) {
            if (kArrowNames[i] == name) {
                // The name is turned into its value and wrapped in a one-field object, so it goes
                // through the same Read() as a plain number. "Right" at index 2 is read as 1.
                Read(arrow, nlohmann::json{{std::string(key), static_cast<int>(i) - 1}}, key);
                return true;
            }
        }
        throw platform::fsm::FsmError("field \"" + std::string(key) + "\": no arrow type \"" + name + "\"");
    }
    Read(arrow, fields, key);
    return true;
}

// The window may keep this callback longer than the action lives. The callback therefore holds a
// weak reference to _life, which expires when the action is destroyed, not when OnDispose runs.
std::function<void()> TutorialStepProvider::FinishCallback() {
    std::weak_ptr<char> life = _life;
    return [this, life] {
        // The order of the tests matters: IsFinished() goes through `this`, which may be used only
        // once life is known not to have expired. The second test makes repeated calls harmless.
        if (!life.expired() && !IsFinished()) Finish();
    };
}

// The stored level is lowered by the numeric value of the level type: a current level of 12 with a
// type value of 1 gives 11. Without a profile it is 0. ContentError puts the number in its log
// line.
int TutorialStepProvider::PlayedLevel() const {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    return profile != nullptr ? profile->GetCurrentLevel() - static_cast<int>(profile->GetTypeLevel()) : 0;
}

// This finishes the action, so a caller must return right after it and not open a window for the
// same step.
void TutorialStepProvider::ContentError(std::string_view what) {
    platform::log::Debug::LogError("[Tutorial] level " + std::to_string(PlayedLevel()) + ", step [" + Key() + "]: " +
                                   std::string(what));
    Finish();
}

// Opening does not finish the step. On success the window holds the finish callback, and the step
// ends when that callback is run.
void TutorialStepProvider::Open(EState kind, SceneObject* target, EArrowType arrow, std::vector<std::any> extra) {
    // Without a window manager nothing is shown and the action stays unfinished; this is not
    // logged as a content error.
    if (_windowManager == nullptr) return;
    // The arrow usually comes from an unchecked integer cast to the enum, so it may hold a value
    // with no enumerator, such as 7. This is the range check that ReadArrow leaves out.
    if (!IsArrow(static_cast<int>(arrow))) {
        ContentError("arrow type " + std::to_string(static_cast<int>(arrow)) + " is out of Down..Up");
        return;
    }
    // The window gets its arguments by position, so this order must match what it reads, and the
    // extras start at the sixth place. std::any also keeps the exact type: a missing target
    // travels as a null SceneObject*, not as an empty any, and the callback must be wrapped as
    // TutorialWindow::Callback.
    std::vector<std::any> args{Key(), kind, target, arrow, TutorialWindow::Callback(FinishCallback())};
    for (std::any& value : extra) args.push_back(std::move(value));
    _windowManager->Show<TutorialWindow>(std::move(args));
}

// --- TutorialFSMProvider
void TutorialFSMProvider::ReadFields(const nlohmann::json& fields) {
    TutorialStepProvider::ReadFields(fields);
    Read(_targetGameObject, fields, "TargetGameObject");
    Read(_enum, fields, "Enum");
    ReadArrow(_arrow, fields, "Arrow");
    Read(_withBonusCancel, fields, "WithBonusCancel");
    Read(_isNeedMessage, fields, "IsNeedMessage");
    // Only an array of exactly three elements replaces the offset; with another shape it keeps its
    // initial value. A non-number inside such an array makes get<float>() throw.
    if (auto it = fields.find("_customCenterOffset"); it != fields.end() && it->is_array() && it->size() == 3) {
        _customCenterOffset = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    }
    if (auto it = fields.find("_customRadiusIncrement"); it != fields.end() && it->is_number()) {
        _customRadiusIncrement = it->get<float>();
    }
}
void TutorialFSMProvider::OnSetOption(platform::di::DiContainer& c) {
    TutorialStepProvider::OnSetOption(c);
    _gameManager = c.TryResolve<app::GameManager>();
    _localizationSystem = c.TryResolve<app::LocalizationSystem>();
}
void TutorialFSMProvider::OnDispose() {
    TutorialStepProvider::OnDispose();
    _gameManager = nullptr;
    _localizationSystem = nullptr;
}
// The text is checked before anything opens. With IsNeedMessage off, the key is not looked at, so
// a step without text can still open.
void TutorialFSMProvider::OnEnter() {
    if (_isNeedMessage.Value()) {
        // A service that was not resolved counts as no objection: without the game manager no key
        // is skipped, and without the localization system no key is missing.
        const bool skipped = _gameManager != nullptr && _gameManager->GetGameSettings().IsNeedToSkip(Key());
        const bool missing = _localizationSystem != nullptr && !_localizationSystem->KeyExists(Key());
        if (skipped || missing) {
            Finish();
            return;
        }
    }
    const auto arrow = static_cast<EArrowType>(_arrow.Value());
    if (SceneObject* target = _targetGameObject.Value()) {
        // The custom offset and radius go along only when there is a target; the targetless call
        // below passes just the bonus-cancel flag. That flag comes first in both cases, so its
        // place in the arguments does not change.
        TutorialWindow::TutorialAdditionalParams params{_customCenterOffset, _customRadiusIncrement};
        Open(_enum.Value(), target, arrow, {std::any(_withBonusCancel.Value()), std::any(params)});
    } else if (IsTargetlessKind(_enum.Value())) {
        Open(_enum.Value(), nullptr, arrow, {std::any(_withBonusCancel.Value())});
    }
}

// --- TutorialGoalFSMProvider
void TutorialGoalFSMProvider::ReadFields(const nlohmann::json& fields) {
    TutorialStepProvider::ReadFields(fields);
    Read(_targetGameObject, fields, "TargetGameObject");
    Read(_enum, fields, "Enum");
    ReadArrow(_arrow, fields, "Arrow");
}
void TutorialGoalFSMProvider::OnSetOption(platform::di::DiContainer& c) {
    TutorialStepProvider::OnSetOption(c);
    _gamePlayPanel = c.TryResolve<ui::GamePlayPanel>();
}
void TutorialGoalFSMProvider::OnDispose() {
    TutorialStepProvider::OnDispose();
    _gamePlayPanel = nullptr;
}
// Problems end in two ways. A missing target of another kind, or one without a MapEntity, returns
// quietly and leaves the step unfinished, while a target with incomplete goal data is logged and
// finishes the step.
void TutorialGoalFSMProvider::OnEnter() {
    const auto arrow = static_cast<EArrowType>(_arrow.Value());
    SceneObject* target = _targetGameObject.Value();
    if (target == nullptr) {
        if (IsTargetlessKind(_enum.Value())) Open(_enum.Value(), nullptr, arrow);
        return;
    }
    if (!HasMapEntity(target)) return;
    auto* goal = target->GetComponent<level::IGoalTarget>();
    // A target without IGoalTarget gets an empty tag, so it shares the error below with a target
    // whose tag is empty.
    const std::string tag = goal != nullptr ? goal->GetGoalTag() : std::string();
    if (tag.empty()) {
        ContentError("target \"" + target->name() + "\" has no goal tag");
        return;
    }
    // This has to come before the position is asked for, as both the panel and its item for the
    // tag are needed there.
    if (_gamePlayPanel == nullptr || _gamePlayPanel->GetItem(tag) == nullptr) {
        ContentError("no goal panel item for \"" + tag + "\"");
        return;
    }
    Vector3 position = _gamePlayPanel->GetItemPosition(tag);
    // Only x and y of the panel item are kept for the second spotlight.
    position.z = 0;
    // The extras are the second spotlight's point and its arrow. The arrow read from the level
    // data belongs to the target; the one on the panel item is fixed to DownRight.
    Open(_enum.Value(), target, arrow, {std::any(position), std::any(EArrowType::DownRight)});
}

// --- TutorialHintAndResourceFSMProvider
void TutorialHintAndResourceFSMProvider::ReadFields(const nlohmann::json& fields) {
    TutorialStepProvider::ReadFields(fields);
    Read(_targetGameObject, fields, "TargetGameObject");
    Read(_enum, fields, "Enum");
    ReadArrow(_arrow, fields, "Arrow");
}
void TutorialHintAndResourceFSMProvider::OnSetOption(platform::di::DiContainer& c) {
    TutorialStepProvider::OnSetOption(c);
    _gamePlayPanel = c.TryResolve<ui::GamePlayPanel>();
}
void TutorialHintAndResourceFSMProvider::OnDispose() {
    TutorialStepProvider::OnDispose();
    _gamePlayPanel = nullptr;
}
// Unlike the other steps, this one builds the window call itself, because its callback must also
// hide the counter again. The checks that Open() makes are therefore repeated below and should be
// kept in step with it.
void TutorialHintAndResourceFSMProvider::OnEnter() {
    SceneObject* target = _targetGameObject.Value();
    // The kind is read from the level data, but only Resource is acted on. Another kind returns
    // here and leaves the step unfinished.
    if (target == nullptr || _enum.Value() != EState::Resource || !HasMapEntity(target)) return;
    auto* taskTarget = target->GetComponent<level::ITaskTarget>();
    // A target that is no ITaskTarget counts as requiring nothing and gets the same error.
    const level::ResourceStacks required = taskTarget != nullptr ? taskTarget->GetRequireResourceStack() : level::ResourceStacks{};
    if (required.empty()) {
        ContentError("target \"" + target->name() + "\" requires no resource");
        return;
    }
    // Only the first required resource is used. A target that needs two resources still shows a
    // single counter.
    ui::GamePlayPanelItem* item = _gamePlayPanel != nullptr ? _gamePlayPanel->GetItem(required.front().ResourceType) : nullptr;
    if (item == nullptr) {
        ContentError("no panel counter for the resource the target requires");
        return;
    }
    item->SetVisible(true);
    Vector3 position = _gamePlayPanel->GetItemPosition(required.front().ResourceType);
    // The window may outlive the panel item, so the callback holds a reference that can be tested
    // instead of a raw pointer.
    platform::engine::ObjectRef<ui::GamePlayPanelItem> shown(item);
    auto finish = FinishCallback();
    const auto arrow = static_cast<EArrowType>(_arrow.Value());
    if (_windowManager == nullptr) return;
    if (!IsArrow(static_cast<int>(arrow))) {
        ContentError("arrow type " + std::to_string(static_cast<int>(arrow)) + " is out of Down..Up");
        return;
    }
    // The callback captures the finish function and the counter, not the action itself. If the
    // action is already gone, finish() does nothing, but the counter is still hidden.
    _windowManager->Show<TutorialWindow>({Key(), EState::Resource, target, arrow, TutorialWindow::Callback([finish, shown] {
                                              finish();
                                              if (auto* counter = shown.Get()) counter->SetVisible(false);
                                          }),
                                          position});
}

// --- TutorialTwoTargetFSMProvider
void TutorialTwoTargetFSMProvider::ReadFields(const nlohmann::json& fields) {
    TutorialStepProvider::ReadFields(fields);
    Read(_oneTargetGameObject, fields, "OneTargetGameObject");
    Read(_twoTargetGameObject, fields, "TwoTargetGameObject");
    Read(_enum, fields, "Enum");
}
void TutorialTwoTargetFSMProvider::OnSetOption(platform::di::DiContainer& c) { TutorialStepProvider::OnSetOption(c); }
void TutorialTwoTargetFSMProvider::OnDispose() { TutorialStepProvider::OnDispose(); }
void TutorialTwoTargetFSMProvider::OnEnter() {
    SceneObject* first = _oneTargetGameObject.Value();
    SceneObject* second = _twoTargetGameObject.Value();
    // Both objects must be present, but only the first needs a MapEntity. When a test fails the
    // step stays unfinished and nothing is logged. Of the second object just its position goes to
    // the window, as a copy taken now, so later movement is not followed.
    if (first == nullptr || second == nullptr || !HasMapEntity(first)) return;
    // The two-object kinds take an object there, not a point: the window
    // reports that and closes the step.
    Open(_enum.Value(), first, EArrowType::DownRight,
         {std::any(second->transform().position()), std::any(EArrowType::DownRight)});
}

// --- TutorialTwoObjectFSMProvider
void TutorialTwoObjectFSMProvider::ReadFields(const nlohmann::json& fields) {
    TutorialStepProvider::ReadFields(fields);
    Read(_firstTargetGameObject, fields, "FirstTargetGameObject");
    Read(_secondTargetGameObject, fields, "SecondTargetGameObject");
    Read(_isTargetClick, fields, "IsTargetClick");
    ReadArrow(_firstArrow, fields, "FirstArrow");
    ReadArrow(_secondArrow, fields, "SecondArrow");
}
void TutorialTwoObjectFSMProvider::OnSetOption(platform::di::DiContainer& c) { TutorialStepProvider::OnSetOption(c); }
void TutorialTwoObjectFSMProvider::OnDispose() { TutorialStepProvider::OnDispose(); }
void TutorialTwoObjectFSMProvider::OnEnter() {
    SceneObject* first = _firstTargetGameObject.Value();
    if (first == nullptr || !HasMapEntity(first)) return;
    // Open() checks only the arrow of the first object. The second travels as an extra, so its
    // range is checked here before the cast.
    const int second = _secondArrow.Value();
    if (!IsArrow(second)) {
        ContentError("arrow type " + std::to_string(second) + " is out of Down..Up");
        return;
    }
    // IsTargetClick picks between the two-object kinds; the rest of the call is the same for both.
    // The second object is passed as a pointer, not as a point as in TutorialTwoTargetFSMProvider.
    Open(_isTargetClick.Value() ? EState::TwoObjectTargetClick : EState::TwoObjectAnyClick, first,
         static_cast<EArrowType>(_firstArrow.Value()),
         {std::any(_secondTargetGameObject.Value()), std::any(static_cast<EArrowType>(second))});
}

// --- TutorialDragAndDropFSMProvider
void TutorialDragAndDropFSMProvider::ReadFields(const nlohmann::json& fields) {
    TutorialStepProvider::ReadFields(fields);
    Read(_dropTargetGameObject, fields, "DropTargetGameObject");
}
void TutorialDragAndDropFSMProvider::OnSetOption(platform::di::DiContainer& c) {
    TutorialStepProvider::OnSetOption(c);
    _workerManager = c.TryResolve<level::WorkerManager>();
}
void TutorialDragAndDropFSMProvider::OnDispose() {
    TutorialStepProvider::OnDispose();
    _workerManager = nullptr;
}
// A missing target or one without a MapEntity leaves the step unfinished and unlogged. The two
// checks after that are content errors, which are logged and let the script go on.
void TutorialDragAndDropFSMProvider::OnEnter() {
    SceneObject* target = _dropTargetGameObject.Value();
    if (target == nullptr || !HasMapEntity(target)) return;
    if (target->GetComponent<level::DroppableStateController>() == nullptr) {
        ContentError("target \"" + target->name() + "\" takes no dropped worker");
        return;
    }
    // A missing worker manager ends as a null worker, so it is reported with the same message as a
    // level without a droppable worker.
    level::IWorker* worker = _workerManager != nullptr ? _workerManager->GetWorker(level::EWorkerType::DroppableWorker) : nullptr;
    if (worker == nullptr) {
        ContentError("the level has no droppable worker");
        return;
    }
    // The drop target takes the main target's place and the worker's object goes along as the
    // extra. Both arrows are fixed to DownRight, so this step reads no arrow from the level data.
    Open(EState::DragAndDrop, target, EArrowType::DownRight,
         {std::any(&worker->GetGameObject()), std::any(EArrowType::DownRight)});
}

// --- TutorialWorkerFSMProvider
void TutorialWorkerFSMProvider::ReadFields(const nlohmann::json& fields) {
    TutorialStepProvider::ReadFields(fields);
    Read(_workerType, fields, "WorkerType");
    ReadArrow(_arrow, fields, "Arrow");
}
void TutorialWorkerFSMProvider::OnSetOption(platform::di::DiContainer& c) {
    TutorialStepProvider::OnSetOption(c);
    _workerManager = c.TryResolve<level::WorkerManager>();
}
void TutorialWorkerFSMProvider::OnDispose() {
    TutorialStepProvider::OnDispose();
    _workerManager = nullptr;
}
// The worker's own object is the target, so there is no MapEntity test as in the steps that take a
// map object. A worker that can't be found is logged and finishes the step.
void TutorialWorkerFSMProvider::OnEnter() {
    level::IWorker* worker = _workerManager != nullptr ? _workerManager->GetWorker(_workerType.Value()) : nullptr;
    if (worker == nullptr) {
        ContentError("the level has no worker of the type asked for");
        return;
    }
    Open(EState::TargetClick, &worker->GetGameObject(), static_cast<EArrowType>(_arrow.Value()));
}

// --- TutorialStarFSMProvider
void TutorialStarFSMProvider::ReadFields(const nlohmann::json& fields) {
    TutorialStepProvider::ReadFields(fields);
    ReadArrow(_arrow, fields, "Arrow");
}
void TutorialStarFSMProvider::OnSetOption(platform::di::DiContainer& c) { TutorialStepProvider::OnSetOption(c); }
void TutorialStarFSMProvider::OnDispose() { TutorialStepProvider::OnDispose(); }
// The star kind needs no target, so this calls Open() directly with null and does not go through
// IsTargetlessKind.
void TutorialStarFSMProvider::OnEnter() { Open(EState::Star, nullptr, static_cast<EArrowType>(_arrow.Value())); }

// --- TutorialTapFSMProvider
void TutorialTapFSMProvider::OnSetOption(platform::di::DiContainer& c) {
    TutorialStepProvider::OnSetOption(c);
    _signalBus = &c.Bus();
    Listen();
    // Both subscriptions are made only when the bus has the signal declared. Without them no drop
    // is remembered, and OnUpdate keeps returning at its first test.
    if (_signalBus->IsDeclared<level::InteractableDestroyedSignal>()) {
        _destroyed = _signalBus->Subscribe<level::InteractableDestroyedSignal>(
            [this](const level::InteractableDestroyedSignal& s) { OnDestroyed(s); });
    }
}
// Called at the start and again each time a remembered drop is lost before the step is entered,
// because OnCreated ends the subscription after its first match.
void TutorialTapFSMProvider::Listen() {
    if (_signalBus != nullptr && _signalBus->IsDeclared<level::InteractableCreatedSignal>()) {
        _created = _signalBus->Subscribe<level::InteractableCreatedSignal>(
            [this](const level::InteractableCreatedSignal& s) { OnCreated(s); });
    }
}
void TutorialTapFSMProvider::OnDispose() {
    TutorialStepProvider::OnDispose();
    // The handlers capture `this`, so the subscriptions must end here. The remaining fields go
    // back to their starting state, so no drop from an earlier run is carried over.
    _created.Reset();
    _destroyed.Reset();
    _signalBus = nullptr;
    _object = {};
    _remembered = nullptr;
    _entered = false;
}
void TutorialTapFSMProvider::OnCreated(const level::InteractableCreatedSignal& signal) {
    SceneObject* object = signal.InteractableTarget != nullptr ? signal.InteractableTarget->GetGameObject() : nullptr;
    // Only objects with a ResourceTap count as a drop; other new interactables are ignored and
    // listening goes on.
    if (object == nullptr || object->GetComponent<level::ResourceTap>() == nullptr) return;
    _object = platform::engine::ObjectRef<SceneObject>(object);
    // This pointer is kept only to be compared with later signals and tested for null. The object
    // itself is reached through _object, which can tell when it has been destroyed.
    _remembered = signal.InteractableTarget;
    // The delay is counted down in OnUpdate. With updates of 0.25 s it goes from 0.4 to 0.15 and
    // then to -0.1, so the window opens on the second one.
    _wait = 0.4f;
    // Ends the subscription, so a later drop can't replace the one being waited on.
    _created.Reset();
}
// A drop gone before the step is entered: forget it and listen for the next.
void TutorialTapFSMProvider::OnDestroyed(const level::InteractableDestroyedSignal& signal) {
    if (_remembered == nullptr || signal.InteractableTarget != _remembered) return;
    _object = {};
    _remembered = nullptr;
    // Once the step has been entered, losing the drop ends it. Before that, the step can still use
    // another drop, so listening starts again.
    if (_entered) {
        Finish();
    } else {
        Listen();
    }
}
void TutorialTapFSMProvider::OnEnter() {
    _entered = true;
    // Covers a drop that vanished without a destroyed signal reaching OnDestroyed. Without this,
    // the first update would take the empty reference for a destruction and finish the step.
    if (_remembered != nullptr && _object.Get() == nullptr) {  // gone before the step: wait for the next
        _remembered = nullptr;
        Listen();
    }
}
void TutorialTapFSMProvider::OnUpdate(float deltaTime) {
    // No drop yet, or its window is already open: in both cases there is nothing to do on this
    // update.
    if (_remembered == nullptr) return;
    SceneObject* object = _object.Get();
    if (object == nullptr) {  // destroyed without its signal: as a destruction
        _remembered = nullptr;
        Finish();
        return;
    }
    _wait -= deltaTime;
    if (_wait > 0) return;
    // Cleared before the window opens, so later updates don't open a second one and OnDestroyed
    // ignores the drop from here on. After this only the window's callback finishes the step.
    _remembered = nullptr;
    _object = {};
    Open(EState::TargetClick, object, EArrowType::DownRight);
}

// --- TutorialMovingFSMProvider
void TutorialMovingFSMProvider::ReadFields(const nlohmann::json& fields) {
    TutorialStepProvider::ReadFields(fields);
    Read(_checkResourcesAviability, fields, "CheckResourcesAviability");
}
// Only the services are stored here. Unlike the tap step, this one starts listening in OnEnter,
// after it has looked through the objects already registered.
void TutorialMovingFSMProvider::OnSetOption(platform::di::DiContainer& c) {
    TutorialStepProvider::OnSetOption(c);
    _signalBus = &c.Bus();
    _interactableManager = c.TryResolve<level::InteractableManager>();
    _resourceManager = c.TryResolve<level::ResourceManager>();
    _taskManager = c.TryResolve<level::TaskManager>();
    _gameManager = c.TryResolve<app::GameManager>();
    _localizationSystem = c.TryResolve<app::LocalizationSystem>();
}
void TutorialMovingFSMProvider::OnDispose() {
    TutorialStepProvider::OnDispose();
    _created.Reset();
    _signalBus = nullptr;
    _interactableManager = nullptr;
    _resourceManager = nullptr;
    _taskManager = nullptr;
    _gameManager = nullptr;
    _localizationSystem = nullptr;
    _object = {};
    _remembered = false;
}
// Gives the object only if it has an IMovingProvider marked as tutorial, and null if any link is
// missing. OnEnter and OnCreated share this test, so registered and new objects are chosen by the
// same rule.
SceneObject* TutorialMovingFSMProvider::TutorialMover(level::IInteractableTarget* interactable) {
    SceneObject* object = interactable != nullptr ? interactable->GetGameObject() : nullptr;
    auto* mover = object != nullptr ? object->GetComponent<level::IMovingProvider>() : nullptr;
    return mover != nullptr && mover->IsTutorial() ? object : nullptr;
}
// The flag is kept apart from the reference so that OnUpdate can tell "nothing found yet" from
// "found, but destroyed since".
void TutorialMovingFSMProvider::Remember(SceneObject* object, float wait) {
    _object = platform::engine::ObjectRef<SceneObject>(object);
    _remembered = true;
    _wait = wait;
}
// Also called from OnUpdate to start over when the object was lost, so it first clears the old
// subscription, flag and reference.
void TutorialMovingFSMProvider::OnEnter() {
    _created.Reset();
    _remembered = false;
    _object = {};
    if (_interactableManager != nullptr) {
        for (level::IInteractableTarget* interactable : _interactableManager->GetInteractableTargets()) {
            if (SceneObject* object = TutorialMover(interactable)) {
                // The first registered tutorial mover wins, with no delay: a wait of 0 lets the
                // next update go straight to the checks. Returning here also means that no
                // subscription is made.
                Remember(object, 0);
                return;
            }
        }
    }
    if (_signalBus != nullptr && _signalBus->IsDeclared<level::InteractableCreatedSignal>()) {
        _created = _signalBus->Subscribe<level::InteractableCreatedSignal>(
            [this](const level::InteractableCreatedSignal& s) { OnCreated(s); });
    }
}
void TutorialMovingFSMProvider::OnCreated(const level::InteractableCreatedSignal& signal) {
    SceneObject* object = TutorialMover(signal.InteractableTarget);
    if (object == nullptr) return;
    // A newly created object is given 0.4 s before its step may open, unlike one found already
    // registered.
    Remember(object, 0.4f);
    _created.Reset();
}
// The same test as in TutorialFSMProvider::OnEnter, but made whatever the step's settings say, as
// there is no IsNeedMessage field here.
bool TutorialMovingFSMProvider::Skipped() const {
    const bool skipped = _gameManager != nullptr && _gameManager->GetGameSettings().IsNeedToSkip(Key());
    const bool missing = _localizationSystem != nullptr && !_localizationSystem->KeyExists(Key());
    return skipped || missing;
}
// True only when the check is on, the player can't pay and no task is known for the object. A
// missing resource manager or an object that consumes nothing never holds the step up.
bool TutorialMovingFSMProvider::WaitsForResources(SceneObject& object) const {
    if (!_checkResourcesAviability.Value() || _resourceManager == nullptr) return false;
    auto* consumer = object.GetComponent<level::IResourceConsumer>();
    if (consumer == nullptr || _resourceManager->HasResources(consumer->GetConsumedResources())) return false;
    auto* taskTarget = object.GetComponent<level::ITaskTarget>();
    // CheckTaskNotDuplicated gives true when the target has no task yet, so the step goes on
    // waiting. If the task can't be looked up, for want of a task target or a task manager, it
    // waits too.
    return taskTarget == nullptr || _taskManager == nullptr || _taskManager->CheckTaskNotDuplicated(*taskTarget);
}
void TutorialMovingFSMProvider::OnUpdate(float deltaTime) {
    if (!_remembered) return;
    SceneObject* object = _object.Get();
    if (object == nullptr) {  // gone before its step opened: look for the next one
        // Looks through the registered objects again before listening, so another tutorial mover
        // that already exists is used at once.
        OnEnter();
        return;
    }
    _wait -= deltaTime;
    if (_wait > 0) return;
    // The text is checked only after an object was found and its delay has passed. A skipped step
    // therefore still lasts until a tutorial object appears.
    if (Skipped()) {
        _remembered = false;
        _object = {};
        Finish();
        return;
    }
    // The object stays remembered, so payment and task are checked again on each update until one
    // of them allows the step.
    if (WaitsForResources(*object)) return;
    // Forgotten before the window opens, so later updates neither open it again nor start a new
    // search if the object disappears.
    _remembered = false;
    _object = {};
    Open(EState::TargetClick, object, EArrowType::DownRight);
}

// --- TutorialModeToggle
void TutorialModeToggle::ReadFields(const nlohmann::json& fields) {
    Read(_toggle, fields, "Toggle");
    Read(_allowBonuses, fields, "AllowBonuses");
    Read(_allowCancel, fields, "AllowCancel");
    Read(_allowPrediction, fields, "AllowPrediction");
    Read(_allowPause, fields, "AllowPause");
}
void TutorialModeToggle::OnSetOption(platform::di::DiContainer& c) {
    _taskManager = c.TryResolve<level::TaskManager>();
    _levelSettingsManager = c.TryResolve<level::LevelSettingsManager>();
    _bonusManager = c.TryResolve<meta::IBonusManager>();
    _signalBus = &c.Bus();
}
void TutorialModeToggle::OnDispose() {
    _taskManager = nullptr;
    _levelSettingsManager = nullptr;
    _bonusManager = nullptr;
    _signalBus = nullptr;
}
void TutorialModeToggle::OnUpdate(float) {
    // Unfinished until the level settings are ready, so this is tried again on each update. After
    // that the whole change is made in one update and the action finishes.
    if (_levelSettingsManager == nullptr || !_levelSettingsManager->IsInitialized()) return;
    const bool on = _toggle.Value();
    if (_taskManager != nullptr) {
        // Prediction is switched off only when tutorial mode is on and AllowPrediction is false.
        // Turning the mode off always enables it, whatever the Allow fields say.
        if (on && !_allowPrediction.Value()) {
            _taskManager->DisablePrediction();
        } else {
            _taskManager->EnablePrediction();
        }
        // AllowCancel counts only while the mode is on; turning the mode off always gives
        // cancelling back.
        _taskManager->ToggleCancel(on ? _allowCancel.Value() : true);
    }
    // The mode touches only these three slots. Other bonuses keep their state; TutorialBonusToggle
    // is the action that goes through all of them.
    constexpr std::array<core::BonusType, 3> kinds{core::BonusType::MultifunctionalHammer,
                                                   core::BonusType::FireworksStrikeBonus,
                                                   core::BonusType::QuickResources};
    if (_signalBus != nullptr) {
        const int level = _levelSettingsManager->GetCurrentLevel();
        for (core::BonusType type : kinds) {
            // Slots are enabled when the mode goes off, or when it goes on with AllowBonuses set.
            // In the remaining case, on without AllowBonuses, they are cancelled and disabled.
            if (!on || _allowBonuses.Value()) {
                meta::IBonus* bonus = _bonusManager != nullptr ? _bonusManager->GetBonus(type) : nullptr;
                // A locked bonus gets no signal here: with an unlock level of 5 on level 4 its
                // slot stays as it was, while on level 5 it is enabled.
                if (bonus != nullptr && bonus->BalanceSettings().UnlockLevel <= level) {
                    _signalBus->TryFire(ui::ToggleBonusSlotSignal{type, true});
                }
            } else {
                // Disabling does not look at the unlock level. The bonus is cancelled first and
                // its slot switched off after that.
                _signalBus->TryFire(meta::CancelBonusSignal{type});
                _signalBus->TryFire(ui::ToggleBonusSlotSignal{type, false});
            }
        }
    }
    Finish();
}

// --- TutorialBonusToggle
void TutorialBonusToggle::ReadFields(const nlohmann::json& fields) { Read(_toggle, fields, "Toggle"); }
void TutorialBonusToggle::OnSetOption(platform::di::DiContainer& c) {
    _levelSettingsManager = c.TryResolve<level::LevelSettingsManager>();
    _bonusManager = c.TryResolve<meta::IBonusManager>();
    _signalBus = &c.Bus();
}
void TutorialBonusToggle::OnDispose() {
    _levelSettingsManager = nullptr;
    _bonusManager = nullptr;
    _signalBus = nullptr;
}
void TutorialBonusToggle::OnUpdate(float) {
    // The current level decides which bonuses are unlocked, so nothing is sent until the settings
    // are initialized.
    if (_levelSettingsManager == nullptr || !_levelSettingsManager->IsInitialized()) return;
    const int level = _levelSettingsManager->GetCurrentLevel();
    if (_bonusManager != nullptr && _signalBus != nullptr) {
        for (meta::IBonus* bonus : _bonusManager->GetBonuses()) {
            // Locked bonuses are left out in both directions, unlike in TutorialModeToggle, where
            // the unlock level matters only for enabling. On level 4, a bonus unlocked at 4 is
            // handled and one unlocked at 5 is not.
            if (bonus == nullptr || bonus->BalanceSettings().UnlockLevel > level) continue;
            const core::BonusType type = bonus->BalanceSettings().Type;
            if (_toggle.Value()) {
                _signalBus->TryFire(meta::ResumeBonusSignal{type});
            } else {
                _signalBus->TryFire(meta::CancelBonusSignal{type});
            }
            // Sent after the resume or cancel signal for the same type, so the slot follows the
            // change of the bonus itself.
            _signalBus->TryFire(ui::ToggleBonusSlotSignal{type, _toggle.Value()});
        }
    }
    // Also reached without a bonus manager; the script then goes on with no slot changed.
    Finish();
}

}  // namespace story
