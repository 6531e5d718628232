/*
 * Runs one tutorial step at a time: it parses loosely typed arguments, highlights the step's
 * target with hole, arrows and rings, and waits for the input that ends the step. Show stores the
 * parsed step in members and starts the Highlight routine, which picks a layout by _state. Signal
 * handlers read the same _state to decide whether a press, release, drag or bonus start closes the
 * window. They close through CloseThroughManager, and Hide then returns pooled objects, resets the
 * step and runs its callback. Some subscriptions last from Initialize to Dispose, while others
 * belong to one step and must be dropped when it ends.
 */
#include "story/tutorials/TutorialWindow.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "app/cameras/CameraView.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/input/IInputProvider.h"
#include "app/input/InputSignals.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "fx/audio/AudioSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/droppable/DroppableStateController.h"
#include "level/interactables/providers/IBounds.h"
#include "level/interactables/providers/IDroppableTarget.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/worker/IWorker.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/wallet/CoinMarket.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/transform/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "story/comics/ComicsSignals.h"
#include "story/tutorials/Hole.h"
#include "story/tutorials/InputBlockedHandler.h"
#include "story/tutorials/TextContent.h"
#include "story/tutorials/TutorialSignals.h"
#include "ui/hud/hints/HideAllHintSignal.h"
#include "ui/hud/panels/BonusPanel.h"
#include "ui/hud/panels/BonusPanelItem.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/managers/GameWindowManager.h"

#include <cmath>

namespace story {

using platform::engine::Bounds;
using platform::engine::SceneObject;
using platform::engine::Vector3;
using ObjectRef = platform::engine::ObjectRef<SceneObject>;

namespace {

// The square root of the size vector's length, so the radius grows more slowly than the object: a
// size of (12, 16, 0) has length 20 and gives about 4.47. Empty bounds give 0.
float RadiusOf(const Bounds& bounds) { return std::sqrt(bounds.size().magnitude()); }

// Falls back to the main camera when any link of the chain is missing. The result can still be
// null, so callers test it before converting points.
platform::engine::Camera* InterfaceView(app::InterfaceCamera* camera) {
    app::CameraView* view = camera != nullptr ? camera->GetView() : nullptr;
    platform::engine::Camera* engineView = view != nullptr ? view->GetEngineView() : nullptr;
    return engineView != nullptr ? engineView : platform::engine::Camera::main();
}

// An argument that is none: an empty slot, or a null object or callback.
bool IsNone(const std::any& value) {
    // Both forms of nothing count: a slot that was left out and a nullptr passed literally, which
    // std::any stores as std::nullptr_t.
    if (!value.has_value() || value.type() == typeid(std::nullptr_t)) return true;
    if (const auto* object = std::any_cast<SceneObject*>(&value)) return *object == nullptr;
    if (const auto* callback = std::any_cast<TutorialWindow::Callback>(&value)) return !*callback;
    return false;
}

// Accepts a raw pointer or an ObjectRef. No object is a valid answer and clears out; false is
// returned only for a value of some other type, and out is then unchanged.
bool ReadObject(const std::any& value, ObjectRef& out) {
    if (IsNone(value)) {
        out = {};
        return true;
    }
    if (const auto* object = std::any_cast<SceneObject*>(&value)) {
        out = ObjectRef(*object);
        return true;
    }
    if (const auto* ref = std::any_cast<ObjectRef>(&value)) {
        out = *ref;
        return true;
    }
    return false;
}

// The type alone is not enough, because an enum made by casting a number can hold a value outside
// its named ones. On failure out keeps its default.
bool ReadArrow(const std::any& value, ArrowTutorial::EArrowType& out) {
    if (const auto* arrow = std::any_cast<ArrowTutorial::EArrowType>(&value)) {
        if (!ArrowTutorial::IsArrowType(static_cast<int>(*arrow))) return false;
        out = *arrow;
        return true;
    }
    return false;
}

// For these kinds argument 5 is the second object and argument 6 its arrow type; Show stores the
// second target for them alone.
bool IsTwoObjectKind(TutorialWindowEState state) {
    return state == TutorialWindowEState::TwoObjectTargetClick || state == TutorialWindowEState::TwoObjectAnyClick ||
           state == TutorialWindowEState::DragAndDrop;
}

// For these kinds argument 5 is a world position, which HighlightGoal passes to the hole as its
// second point.
bool IsGoalKind(TutorialWindowEState state) {
    return state == TutorialWindowEState::Goal || state == TutorialWindowEState::Resource ||
           state == TutorialWindowEState::GoalAnyClick;
}

}  // namespace

// Holds the parsed step until Show has accepted it, so bad arguments do not overwrite the step
// members. The initial values are what an omitted optional argument means, for example a DownRight
// arrow.
struct TutorialWindow::Arguments {
    std::string key;
    EState state = EState::None;
    ObjectRef target;
    ArrowTutorial::EArrowType arrow = ArrowTutorial::EArrowType::DownRight;
    Callback callback;
    bool cancelBonus = false;
    Vector3 goalPosition;
    ObjectRef second;
    ArrowTutorial::EArrowType arrow2 = ArrowTutorial::EArrowType::DownRight;
    TutorialAdditionalParams additional;
};

// Dependencies passed as pointers may be null and are tested at each use, while those passed as
// references must exist and outlive the window. Registration comes last, so the manager receives a
// window whose parts have already been looked up.
void TutorialWindow::SubConstruct(app::InterfaceCamera* interfaceCamera, app::IGameStateSource& gameManager,
                                  app::GamePauseManager& gamePauseManager, meta::IBonusManager* bonusManager,
                                  InputBlockedHandler& inputBlockedHandler,
                                  platform::di::Lazy<TutorialTimebar::Pool> timebarPool,
                                  platform::di::Lazy<TutorialStroke::Pool> strokePool, ui::BonusPanel* bonusPanel,
                                  level::TaskManager* taskManager, ui::GameWindowManager& windowManager) {
    _interfaceCamera = interfaceCamera;
    _gameManager = &gameManager;
    _gamePauseManager = &gamePauseManager;
    _bonusManager = bonusManager;
    _inputBlockedHandler = &inputBlockedHandler;
    _timebarPool = std::move(timebarPool);
    _strokePool = std::move(strokePool);
    _bonusPanel = bonusPanel;
    _taskManager = taskManager;
    _levelWindowManager = &windowManager;
    FindParts();
    windowManager.RegisterWindow(*this);
}

// Without designer references: the first two arrows, the hole and the text
// block below, and the text block's object as the content.
void TutorialWindow::FindParts() {
    const auto arrows = gameObject().GetComponentsInChildren<ArrowTutorial>(true);
    if (_arrow.IsEmpty() && !arrows.empty()) _arrow = arrows[0];
    if (_arrow2.IsEmpty() && arrows.size() > 1) _arrow2 = arrows[1];
    if (_hole.IsEmpty()) _hole = gameObject().GetComponentInChildren<Hole>(true);
    if (_textContent.IsEmpty()) _textContent = gameObject().GetComponentInChildren<TextContent>(true);
    // Must follow the text block lookup, since the content object is derived from it. With no text
    // block the content stays empty and its users skip it.
    if (_content.IsEmpty() && _textContent.Get() != nullptr) _content = &_textContent->gameObject();
}

// Makes the subscriptions that last for the window's whole life, each only if its signal type is
// declared on the bus. Their handlers therefore also run between steps and have to test IsShowing
// themselves.
void TutorialWindow::Initialize() {
    BaseWindow::Initialize();
    if (_signalBus == nullptr) return;
    if (_signalBus->IsDeclared<app::GameStateChangedSignalPtr>()) {
        _stateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& s) { OnStateChanged(s); });
    }
    if (_signalBus->IsDeclared<app::InputDownSignal>()) {
        _tap = _signalBus->Subscribe<app::InputDownSignal>([this](const app::InputDownSignal& s) { OnTap(s); });
    }
    if (_signalBus->IsDeclared<app::InputPreDownSignal>()) {
        _missPress = _signalBus->Subscribe<app::InputPreDownSignal>(
            [this](const app::InputPreDownSignal& s) { OnMissPress(s); });
    }
}

// The handlers capture this, so every subscription is dropped before the base class is disposed.
// The per-step ones are included because the window can be disposed while a step is open.
void TutorialWindow::Dispose() {
    _stateChanged.Reset();
    _tap.Reset();
    _missPress.Reset();
    _release.Reset();
    _press.Reset();
    _bonusStart.Reset();
    _over.Reset();
    _out.Reset();
    BaseWindow::Dispose();
}

// Slots are 0 text key, 1 step kind, 2 target, 3 arrow, 4 callback, then 5 and 6 with a meaning
// that depends on the kind. Types must match exactly, as any_cast does no conversion. Checking
// goes on after a failure, so error ends up naming the last bad argument, not the first.
bool TutorialWindow::ReadArguments(const std::vector<std::any>& args, Arguments& out, std::string& error) const {
    // A short argument list is valid: an index past its end reads as an empty slot instead of
    // going out of range.
    auto at = [&](std::size_t index) -> const std::any& {
        static const std::any none;
        return index < args.size() ? args[index] : none;
    };
    // The extra parameters are found by type and may sit in any slot; the first one wins.
    for (const std::any& value : args) {
        if (const auto* params = std::any_cast<TutorialAdditionalParams>(&value)) {
            out.additional = *params;
            break;
        }
    }
    // Read before the other slots and stored even if one of them is bad, so Show can still hand
    // the callback to Hide when it rejects the step.
    if (const auto* callback = std::any_cast<Callback>(&at(4))) out.callback = *callback;
    else if (!IsNone(at(4))) error = "argument 4 is not a callback";
    if (!IsNone(at(0))) {
        if (const auto* key = std::any_cast<std::string>(&at(0))) out.key = *key;
        else if (const auto* text = std::any_cast<const char*>(&at(0))) out.key = *text;
        else error = "argument 0 is not a text key";
    }
    if (const auto* state = std::any_cast<EState>(&at(1))) {
        const int value = static_cast<int>(*state);
        // Relies on Cancel being the highest step kind. A kind added after it would be rejected
        // here until this bound is moved.
        if (value < 0 || value > static_cast<int>(EState::Cancel)) error = "argument 1 is no step kind";
        out.state = *state;
    } else {
        error = "argument 1 is not a step kind";
    }
    if (!ReadObject(at(2), out.target)) error = "argument 2 is not an object";
    if (!IsNone(at(3)) && !ReadArrow(at(3), out.arrow)) error = "argument 3 is not an arrow type";
    // The kind was read from slot 1 above, and it decides how slot 5 is understood. An empty
    // position is allowed and leaves the goal at its default.
    if (IsGoalKind(out.state) && !IsNone(at(5))) {
        if (const auto* point = std::any_cast<Vector3>(&at(5))) out.goalPosition = *point;
        else error = "argument 5 is not a position";
    } else if (IsTwoObjectKind(out.state)) {
        if (!ReadObject(at(5), out.second)) error = "argument 5 is not an object";
        if (!IsNone(at(6)) && !ReadArrow(at(6), out.arrow2)) error = "argument 6 is not an arrow type";
    } else if (const auto* flag = std::any_cast<bool>(&at(5))) {
        out.cancelBonus = *flag;
    }
    return error.empty();
}

// _delay holds the clock reading taken in Show, not a duration, so the difference is the number of
// seconds the step has been open.
float TutorialWindow::SinceShow() const { return platform::engine::Time::realtimeSinceStartup() - _delay; }

// Handlers close the step this way rather than calling Hide directly. By the time it returns the
// step members may be reset, so callers read what they need from them first.
void TutorialWindow::CloseThroughManager() {
    if (_levelWindowManager != nullptr) {
        _levelWindowManager->Hide(*this);
    } else {
        Hide();
    }
}

// Order matters here: arguments are parsed first, the opening signals go out next, and the step
// members are filled before the highlight starts, because Highlight and the input handlers read
// them.
void TutorialWindow::Show(std::vector<std::any> args) {
    OnShowBegin(args);
    gameObject().SetActive(true);
    Arguments parsed;
    std::string error;
    const bool valid = ReadArguments(args, parsed, error);
    // The flag counts for these three kinds alone. The signal is sent before the window announces
    // itself as shown.
    if (valid && (parsed.state == EState::TargetClick || parsed.state == EState::AnyClick ||
                  parsed.state == EState::Cancel) &&
        parsed.cancelBonus && _signalBus != nullptr) {
        _signalBus->TryFire(meta::CancelBonusSignal{core::BonusType::MultifunctionalHammer});
    }
    _tutorialAdditionalParams = parsed.additional;
    if (_signalBus != nullptr) {
        _signalBus->TryFire(ui::WindowShowSignal{this, _isBlurOnShow, _isHideMenuUIOnShow, _isHideGamePlayUIOnShow});
        _signalBus->TryFire(ui::HideAllHintSignal{});
        _signalBus->TryFire(ComicsOpenSignal{});
    }
    // Without a state source the game is taken to be in Gameplay, so the step goes ahead.
    const save::GameState gameState =
        _gameManager != nullptr ? _gameManager->GetCurrentState() : save::GameState::Gameplay;
    // In any other game state the window is only marked as showing; no step is stored and no
    // highlight is started.
    if (gameState != save::GameState::PreGameplay && gameState != save::GameState::Gameplay) {
        _isShowing = true;
        return;
    }
    if (!valid) {
        // Downloaded level data: never leave the step half open.
        core::LogSystem::Error("[TutorialWindow] level " + std::to_string(PlayedLevel()) + ", tutorial [" + parsed.key +
                               "]: " + error);
        // Stored so that Hide can run it: whoever waits for the end of the step is told even
        // though the step never started.
        _callback = std::move(parsed.callback);
        CloseThroughManager();
        return;
    }
    _tutorial = parsed.key;
    _state = parsed.state;
    _currentGO = parsed.target;
    _arrowType = parsed.arrow;
    _callback = std::move(parsed.callback);
    // Starts the clock for the tap and miss guards, which compare against SinceShow.
    _delay = platform::engine::Time::realtimeSinceStartup();
    // Drops a subscription left by an earlier Show, so that one release is not handled twice.
    _release.Reset();
    if (_signalBus != nullptr && _signalBus->IsDeclared<app::InputUpSignal>()) {
        _release = _signalBus->Subscribe<app::InputUpSignal>([this](const app::InputUpSignal& s) { OnRelease(s); });
    }
    if (_state == EState::Bonus && _signalBus != nullptr && _signalBus->IsDeclared<meta::StartBonusSignal>()) {
        _bonusStart = _signalBus->Subscribe<meta::StartBonusSignal>(
            [this](const meta::StartBonusSignal& s) { OnBonusStart(s); });
    }
    if (IsGoalKind(_state)) _goalPosition = parsed.goalPosition;
    if (IsTwoObjectKind(_state)) {
        _currentSecondGO = parsed.second;
        _arrow2Type = parsed.arrow2;
    }
    // A Cancel step lowers the priority of a task already queued for its target. Without a target,
    // a task target component or a task, nothing changes.
    if (_state == EState::Cancel && _taskManager != nullptr && _currentGO.Get() != nullptr) {
        if (auto* target = _currentGO->GetComponent<level::ITaskTarget>()) {
            if (auto task = _taskManager->GetTaskForTarget(*target)) task->SetPriority(level::ETaskPriority::Low);
        }
    }
    // The first target is passed even when it is empty, the second only when it exists, so the
    // filter has one or two entries. TeardownHighlight resets the filter.
    std::vector<app::MapObjectRef> filter{_currentGO};
    if (_currentSecondGO.Get() != nullptr) filter.push_back(_currentSecondGO);
    if (_inputBlockedHandler != nullptr) _inputBlockedHandler->SetFilterObjects(std::move(filter), _state);
    if (!_tutorial.empty() && _textContent.Get() != nullptr) _textContent->NewTutorial(_tutorial);
    // A step without a text key still highlights its target, but with the text block hidden.
    if (auto* content = _content.Get()) content->SetActive(!_tutorial.empty());
    // Drag tracking is subscribed for this kind alone, and Hide drops it again.
    if (_state == EState::DragAndDrop && _signalBus != nullptr) {
        if (_signalBus->IsDeclared<app::InputOverSignal>()) {
            _over = _signalBus->Subscribe<app::InputOverSignal>([this](const app::InputOverSignal& s) { OnOver(s); });
        }
        if (_signalBus->IsDeclared<app::InputOutSignal>()) {
            _out = _signalBus->Subscribe<app::InputOutSignal>([this](const app::InputOutSignal& s) { OnOut(s); });
        }
    }
    if (_signalBus != nullptr) {
        _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::TutorialOpen});
        _signalBus->TryFire(ui::UIGamePauseButtonToggleSignal{false});
    }
    ShowTutorial();
    OnShowComplete();
}

void TutorialWindow::ShowTutorial() {
    // Needs the object to be active, which Show has seen to. The lifetime ties the routine to that
    // activation, so a Bonus step closed during its wait does not go on to spawn a ring.
    platform::routines::StartRoutine(*this, Highlight(), platform::routines::RoutineLifetime::UntilDeactivated);
}

// The stored level minus the numeric value of the level type: level 12 with type value 2 gives 10.
// Without a save profile the result is 0, which callers cannot tell from a real level 0.
int TutorialWindow::PlayedLevel() const {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile == nullptr) return 0;
    return profile->GetCurrentLevel() - static_cast<int>(profile->GetTypeLevel());
}

// The ring's scale is half its radius, the same on all axes: radius 3 gives scale 1.5. The pool
// keeps ownership, and the list exists so that Hide can return each ring.
void TutorialWindow::AddRing(const Vector3& centre, float radius) {
    const float scale = radius * 0.5f;
    _tutorialStrokes.push_back(_strokePool->Spawn(centre, {scale, scale, scale}));
}

// Chooses the layout by step kind. Branches that co_return skip the text side choice at the end,
// while those that break go on to it after their arrow has been placed.
platform::routines::Routine TutorialWindow::Highlight() {
    switch (_state) {
        case EState::Bonus:
        case EState::BonusEmptyClick: {
            const int level = PlayedLevel();
            _bonus = nullptr;
            if (_bonusManager != nullptr) {
                for (meta::IBonus* bonus : _bonusManager->GetBonuses()) {
                    // The step names no bonus: it takes the first one unlocked exactly at the
                    // played level. If none matches, the step is closed, since there would be
                    // nothing to point at.
                    if (bonus != nullptr && bonus->BalanceSettings().UnlockLevel == level) {
                        _bonus = bonus;
                        break;
                    }
                }
            }
            if (_bonus == nullptr) {
                core::LogSystem::Error("[TutorialWindow] Попытка запустить тутор [" + _tutorial +
                                       "], но бонус не найден. BalanceSettings.UnlockLevel != " + std::to_string(level) +
                                       "?");
                CloseThroughManager();
                co_return;
            }
            const core::BonusType type = _bonus->BalanceSettings().Type;
            if (_bonusPanel != nullptr) {
                for (core::BonusType active : _bonusManager->GetActiveBonusTypes()) {
                    // Leaves the taught bonus as the one that can be pressed. _bonusManager needs
                    // no test from here on, because _bonus was found through it. In a Bonus step
                    // OnBonusStart enables the items again.
                    if (active == type) continue;
                    if (ui::BonusPanelItem* item = _bonusPanel->GetItem(active)) item->SetInteractable(false);
                }
            }
            // The player must own at least one to follow the step. A count of 0 becomes a gift of
            // 3, reported to analytics as free; a count of 1 or more is left as it is.
            if (_bonus->Settings().CountBonus == 0) {
                _bonusManager->IncreaseBonusCount(type, 3);
                if (_gameAnalyticsGroup != nullptr) {
                    _gameAnalyticsGroup->ItemForFree(meta::CoinMarket::ItemTypeOf(type), 3, core::EBuyItemReason::Tutorial);
                }
            }
            ui::BonusPanelItem* slot = _bonusPanel != nullptr ? _bonusPanel->GetItem(type) : nullptr;
            if (slot != nullptr) slot->SetVisible(true);
            // The hole is off during the wait and comes back before it is placed. The slot's
            // position is read afterwards, so movement of the panel in that quarter second is
            // taken into account.
            if (_hole.Get() != nullptr) _hole->Enable(false);
            co_await platform::routines::WaitForSeconds(0.25f);
            if (_hole.Get() != nullptr) _hole->Enable(true);
            // The position falls back in steps: the centre of the slot's screen rectangle
            // converted to world space, else the slot's transform position, else the origin when
            // there is no slot.
            Vector3 at = slot != nullptr ? slot->transform().position() : Vector3{};
            Vector3 extents{75, 75, 0};
            if (slot != nullptr) {
                if (auto* rect = slot->GetComponent<platform::ui::RectTransform>()) {
                    const auto screen = rect->screenRect();
                    if (platform::engine::Camera* camera = InterfaceView(_interfaceCamera)) {
                        at = camera->ScreenToWorldPoint({screen.center().x, screen.center().y, 0});
                        // Flattens the converted point, whose depth would otherwise come from the
                        // camera.
                        at.z = 0;
                    }
                    // Extents are half sizes, so a 200 by 160 slot gives (100, 80, 0). A width of
                    // 1 or less is treated as not laid out and keeps the default of 75.
                    if (rect->rect().width > 1) extents = {rect->rect().width * 0.5f, rect->rect().height * 0.5f, 0};
                }
            }
            if (_hole.Get() != nullptr) _hole->Show(at, 1.6f, 1.6f);
            _tutorialStrokes.push_back(_strokePool->Spawn(at, {0.8f, 0.8f, 0.8f}));
            Bounds bounds;
            bounds.center = at;
            bounds.extents = extents;
            if (_arrow.Get() != nullptr) _arrow->Play(bounds, ArrowTutorial::EArrowType::Right);
            if (_signalBus != nullptr) {
                _signalBus->TryFire(BonusUnblockedSignal{_arrow.Get() != nullptr ? _arrow->GetRectTransform() : nullptr});
            }
            // Subscribed after the wait, so a press during the first quarter second cannot close
            // the step through OnPress.
            if (_state == EState::BonusEmptyClick && _signalBus != nullptr &&
                _signalBus->IsDeclared<app::InputPreDownSignal>()) {
                _press = _signalBus->Subscribe<app::InputPreDownSignal>(
                    [this](const app::InputPreDownSignal& s) { OnPress(s); });
            }
            co_return;
        }
        case EState::TimeBar:
            // This kind ignores the target argument and uses a fixed place and hole size. The
            // spawned highlight is kept in _timebar for Hide to return.
            if (_hole.Get() != nullptr) _hole->Show(Vector3{0, 0, 0}, 6.5f, 2.0f);
            _timebar = _timebarPool->Spawn(Vector3{0, 0, 0});
            if (_arrow.Get() != nullptr) _arrow->Play(Bounds(), ArrowTutorial::EArrowType::Up);
            co_return;
        case EState::Goal:
        case EState::Resource:
        case EState::GoalAnyClick:
            HighlightGoal();
            break;
        case EState::TwoObjectTargetClick:
        case EState::TwoObjectAnyClick:
        case EState::DragAndDrop:
            HighlightTwoObjects();
            break;
        // Draws no hole, ring or arrow; the step consists of its text and waits for a tap.
        case EState::Star:
            co_return;
        default:
            HighlightDefault();
            break;
    }
    // Runs after the highlight because it reads the arrow's position.
    ChooseTextSide();
    co_await platform::routines::WaitForEndOfFrame{};
}

void TutorialWindow::HighlightGoal() {
    SceneObject* target = _currentGO.Get();
    if (target == nullptr) return;
    auto* controller = target->GetComponent<level::StateController>();
    // An object without a StateController counts as a point at its position, so its radius is 0.
    const Bounds b = controller != nullptr ? controller->GetBounds() : Bounds(target->transform().position(), {});
    // A base radius of 2 becomes 3 for Goal and Resource and stays 2 for GoalAnyClick.
    const float r = RadiusOf(b) * (_state == EState::GoalAnyClick ? 1.0f : 1.5f);
    Vector3 first = target->transform().position();
    // Moves the hole up one unit for a Resource step; the arrow still uses the unshifted bounds.
    if (_state == EState::Resource) first.y += 1.0f;
    if (_hole.Get() != nullptr) _hole->Show(first, _goalPosition, r, r);
    if (_state == EState::Goal) AddRing(b.center, r);
    if (_arrow.Get() != nullptr) _arrow->Play(b, _arrowType);
    if (_arrow2.Get() != nullptr) _arrow2->Play(Bounds(), ArrowTutorial::EArrowType::DownRight);
}

void TutorialWindow::HighlightTwoObjects() {
    SceneObject* first = _currentGO.Get();
    SceneObject* second = _currentSecondGO.Get();
    if (first == nullptr) return;
    auto* c1 = first->GetComponent<level::StateController>();
    const Bounds b1 = c1 != nullptr ? c1->GetBounds() : Bounds(first->transform().position(), {});
    const float r = RadiusOf(b1);
    Bounds b2;
    if (second != nullptr) {
        auto* c2 = second->GetComponent<level::StateController>();
        // A second object without a controller gets a unit-sized box centred one unit above its
        // position, so its arrow has something to point at.
        b2 = c2 != nullptr ? c2->GetBounds() : Bounds(second->transform().position() + Vector3{0, 1, 0}, {1, 1, 1});
    }
    if (_hole.Get() != nullptr) _hole->Show(b1.center, b2.center, r, r);
    if (_arrow.Get() != nullptr) _arrow->Play(b1, _arrowType);
    if (_arrow2.Get() != nullptr && second != nullptr) _arrow2->Play(b2, _arrow2Type);
    if (_state == EState::TwoObjectTargetClick) {
        // Rings are drawn at half the hole's radius here: with r = 4, AddRing receives 2 and uses
        // scale 1.
        AddRing(b1.center, r * 0.5f);
        AddRing(b2.center, r * 0.5f);
    }
}

void TutorialWindow::HighlightDefault() {
    SceneObject* target = _currentGO.Get();
    auto* provider = target != nullptr ? target->GetComponent<app::IInputProvider>() : nullptr;
    // Steps on workers and droppable targets, and EmptyClick steps, also react to the pre-down
    // signal through OnPress. The casts accept a null provider and yield null, so a missing target
    // needs no test of its own.
    const bool pressKind = _state == EState::EmptyClick || dynamic_cast<level::IWorker*>(provider) != nullptr ||
                           dynamic_cast<level::IDroppableTarget*>(provider) != nullptr;
    if (pressKind && _signalBus != nullptr && _signalBus->IsDeclared<app::InputPreDownSignal>()) {
        _press = _signalBus->Subscribe<app::InputPreDownSignal>([this](const app::InputPreDownSignal& s) { OnPress(s); });
    }
    auto* bounded = dynamic_cast<level::IBounds*>(provider);
    const Bounds b = bounded != nullptr ? bounded->GetBounds() : Bounds();
    // The extra parameters shift and widen the hole and ring but not the arrow, which uses the
    // plain bounds. A radius of 2 with an increment of 0.5 gives a hole of 2.5 and a ring scale of
    // 1.25.
    const float r = RadiusOf(b) + _tutorialAdditionalParams.CustomRadiusIncrement;
    const Vector3 centre = b.center + _tutorialAdditionalParams.CustomCenterOffset;
    if (_hole.Get() != nullptr) _hole->Show(centre, r, r);
    if (_state == EState::TargetClick || _state == EState::Cancel) AddRing(centre, r);
    if (_arrow.Get() != nullptr) _arrow->Play(b, _arrowType);
}

// The arrow's world point as a screen point, in every kind, before it is
// compared with the screen's middle in pixels.
void TutorialWindow::ChooseTextSide() {
    ArrowTutorial* arrow = _arrow.Get();
    SceneObject* content = _content.Get();
    if (arrow == nullptr || content == nullptr) return;
    Vector3 point = arrow->transform().position();
    if (platform::engine::Camera* camera = InterfaceView(_interfaceCamera)) point = camera->WorldToScreenPoint(point);
    // On a screen 1080 wide the middle is 540: an arrow at 700 mirrors the content, one at exactly
    // 540 does not. TeardownHighlight restores the scale, so each step starts unmirrored.
    if (point.x > static_cast<float>(platform::engine::Screen::width()) / 2.0f) {
        content->transform().SetLocalScale({-1, 1, 1});
        if (_textContent.Get() != nullptr) _textContent->Flip();
    }
}

// The hit object is tested as a child of the target, so pressing a part nested below it counts. A
// press on nothing, or a target that no longer exists, is no match.
bool TutorialWindow::OnTarget(const app::MapObjectRef& object, const ObjectRef& target) const {
    const SceneObject* hit = object.Get();
    const SceneObject* goal = target.Get();
    return hit != nullptr && goal != nullptr && hit->IsChildOf(*goal);
}

bool TutorialWindow::HasTask(SceneObject* object) const {
    if (object == nullptr || _taskManager == nullptr) return false;
    auto* target = object->GetComponent<level::ITaskTarget>();
    // The check answers whether a new task would be no duplicate, so false means that a task for
    // this target already exists.
    return target != nullptr && !_taskManager->CheckTaskNotDuplicated(*target);
}

// Kinds that need their target close at once on a hit. Kinds that accept a tap anywhere only set
// _isDown here and close in OnRelease, so the whole tap is used up by the step.
void TutorialWindow::OnTap(const app::InputDownSignal& signal) {
    if (!IsShowing() || (_textContent.Get() != nullptr && _textContent->IsBlocked())) return;
    switch (_state) {
        case EState::TargetClick:
        case EState::Cancel:
        case EState::Goal:
        case EState::DragAndDrop:
            if (OnTarget(signal.GameObject, _currentGO)) CloseThroughManager();
            break;
        case EState::AnyClick:
        case EState::Resource:
        case EState::GoalAnyClick:
        case EState::EmptyClick:
            _isDown = true;
            break;
        case EState::TimeBar:
        case EState::TwoObjectAnyClick:
        case EState::Star:
            // Ignores taps that come right after opening, so the tap that led to this step does
            // not dismiss it too.
            if (SinceShow() > kTapGuardSeconds) _isDown = true;
            break;
        case EState::TwoObjectTargetClick:
            // A tap stops the arrow of the object that was hit, but does not close the step;
            // OnRelease does that once both objects have tasks.
            if (OnTarget(signal.GameObject, _currentGO) && _arrow.Get() != nullptr) _arrow->Stop();
            if (OnTarget(signal.GameObject, _currentSecondGO) && _arrow2.Get() != nullptr) _arrow2->Stop();
            break;
        default:
            break;
    }
}

// Reached only for steps that subscribed _press: the press kinds of HighlightDefault, and
// BonusEmptyClick.
void TutorialWindow::OnPress(const app::InputPreDownSignal& signal) {
    if (!IsShowing() || (_textContent.Get() != nullptr && _textContent->IsBlocked())) return;
    switch (_state) {
        case EState::TargetClick:
        case EState::Cancel:
            if (OnTarget(signal.GameObject, _currentGO)) CloseThroughManager();
            break;
        case EState::AnyClick:
            _isDown = true;
            break;
        case EState::EmptyClick:
        case EState::BonusEmptyClick:
            // Sent before closing, because closing can run the step's callback and reset the
            // state.
            if (_signalBus != nullptr) _signalBus->TryFire(app::InputDelaySignal{InputBlockedHandler::kInputDelaySeconds});
            CloseThroughManager();
            break;
        default:
            break;
    }
}

void TutorialWindow::OnMissPress(const app::InputPreDownSignal& signal) {
    if (!IsShowing() || (_textContent.Get() != nullptr && _textContent->IsBlocked())) return;
    // A press at or before the guard time does not count as a miss, which leaves the dotted ring
    // visible for at least that long.
    if (SinceShow() <= kMissGuardSeconds) return;
    bool miss = false;
    if (_state == EState::TargetClick || _state == EState::Goal || _state == EState::TwoObjectTargetClick) {
        miss = !OnTarget(signal.GameObject, _currentGO);
    } else if (_state == EState::Bonus) {
        // The target of a Bonus step is a panel item rather than a map object, so any press
        // arriving here counts as a miss.
        miss = true;
    }
    if (!miss) return;
    for (TutorialStroke* stroke : _tutorialStrokes) stroke->NextState();
}

void TutorialWindow::OnRelease(const app::InputUpSignal&) {
    if (!IsShowing() || (_textContent.Get() != nullptr && _textContent->IsBlocked())) return;
    switch (_state) {
        case EState::AnyClick:
        case EState::Resource:
        case EState::GoalAnyClick:
        case EState::EmptyClick:
        case EState::TimeBar:
        case EState::TwoObjectAnyClick:
        case EState::Star:
            // Requires a press seen by this step. Letting go of a finger that was already down
            // when the step opened does not close it.
            if (_isDown) CloseThroughManager();
            break;
        case EState::TwoObjectTargetClick:
            // The goal is reached when both objects have a task, in whichever order they were
            // tapped.
            if (HasTask(_currentGO.Get()) && HasTask(_currentSecondGO.Get())) CloseThroughManager();
            break;
        default:
            break;
    }
}

void TutorialWindow::OnBonusStart(const meta::StartBonusSignal& signal) {
    if (!IsShowing() || _state != EState::Bonus || _bonus == nullptr) return;
    // The type is compared before closing, because TeardownHighlight clears _bonus. Starting a
    // different bonus leaves the step open.
    if (signal.BonusType != _bonus->Settings().Type) return;
    CloseThroughManager();
    if (_bonusPanel == nullptr || _bonusManager == nullptr) return;
    for (core::BonusType active : _bonusManager->GetActiveBonusTypes()) {
        if (ui::BonusPanelItem* item = _bonusPanel->GetItem(active)) item->SetInteractable(true);
    }
}

// While the drag is over the second object, the pause is lifted and the second arrow and hole are
// hidden. _isDraged keeps Update from showing them again on the next frame.
void TutorialWindow::OnOver(const app::InputOverSignal& signal) {
    if (!IsShowing() || _state != EState::DragAndDrop || !OnTarget(signal.GameObject, _currentSecondGO)) return;
    if (_gamePauseManager != nullptr) _gamePauseManager->SetGamePaused(false);
    if (_arrow2.Get() != nullptr) _arrow2->gameObject().SetActive(false);
    if (_hole.Get() != nullptr) _hole->gameObject().SetActive(false);
    _isDraged = true;
}

// The drag ends: the pause lifted for it comes back while the step shows.
void TutorialWindow::OnOut(const app::InputOutSignal& signal) {
    if (!IsShowing() || _state != EState::DragAndDrop || !OnTarget(signal.GameObject, _currentSecondGO)) return;
    if (_isDraged && _gamePauseManager != nullptr) _gamePauseManager->SetGamePaused(true);
    // With the flag cleared, the next Update either finds a worker and closes the step, or brings
    // the arrow and hole back.
    _isDraged = false;
}

void TutorialWindow::Update() {
    if (!IsShowing() || _state != EState::DragAndDrop || _isDraged) return;
    SceneObject* target = _currentGO.Get();
    auto* droppable = target != nullptr ? target->GetComponent<level::DroppableStateController>() : nullptr;
    // The drop is recognised by its result, at least one worker on the target, and not by the
    // release of the finger.
    if (droppable != nullptr && droppable->GetCurrentWorkerCount() >= 1) {
        CloseThroughManager();
        return;
    }
    if (_arrow2.Get() != nullptr && !_arrow2->gameObject().activeSelf()) _arrow2->gameObject().SetActive(true);
    if (_hole.Get() != nullptr && !_hole->gameObject().activeSelf()) _hole->gameObject().SetActive(true);
}

// Resets what the step changed outside itself as well as its own members. It reads _state near the
// end, so _state must be cleared last.
void TutorialWindow::TeardownHighlight() {
    _isDown = false;
    _isDraged = false;
    if (_hole.Get() != nullptr) _hole->Hide();
    _release.Reset();
    _press.Reset();
    if (_inputBlockedHandler != nullptr) _inputBlockedHandler->SetFilterObjects();
    for (SceneObject* object : {_currentGO.Get(), _currentSecondGO.Get()}) {
        if (object == nullptr) continue;  // destroyed meanwhile: nothing to stop
        if (auto* controller = object->GetComponent<level::StateController>()) controller->StopLighting();
    }
    _currentGO = {};
    _currentSecondGO = {};
    if (auto* content = _content.Get()) content->transform().SetLocalScale({1, 1, 1});
    _bonus = nullptr;
    if (_arrow.Get() != nullptr) _arrow->Stop();
    if (_arrow2.Get() != nullptr) _arrow2->Stop();
    // Sent after the Goal step of level 0. PlayedLevel also gives 0 without a save profile, so the
    // signal goes out in that case too.
    if (_state == EState::Goal && PlayedLevel() == 0 && _signalBus != nullptr) {
        _signalBus->TryFire(app::HighlightGoalsSignal{});
    }
    _state = EState::None;
}

void TutorialWindow::Hide() {
    OnHideBegin();
    gameObject().SetActive(false);
    for (TutorialStroke* stroke : _tutorialStrokes) _strokePool->Despawn(stroke);
    // The list must be emptied once its rings are back in the pool, or the next Hide would return
    // them a second time.
    _tutorialStrokes.clear();
    _bonusStart.Reset();
    if (_timebar != nullptr) _timebarPool->Despawn(_timebar);
    _timebar = nullptr;
    _over.Reset();
    _out.Reset();
    // Pages still queued hold map input and buttons blocked: lift that too.
    if (_textContent.Get() != nullptr) _textContent->Clear();
    TeardownHighlight();
    // The callback is moved out and the member cleared before the call, so a callback that opens
    // the next step can store its own without losing it. It runs after the teardown and therefore
    // finds _state at None.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
    if (_signalBus != nullptr) {
        _signalBus->TryFire(ComicsCloseSignal{});
        _signalBus->TryFire(ui::UIGamePauseButtonToggleSignal{true});
    }
    OnHideComplete();
}

// Winning, losing or leaving the level ends an open step, through the
// manager so that its open list and the pause agree.
void TutorialWindow::OnStateChanged(const app::GameStateChangedSignalPtr& signal) {
    // Going from PreGameplay to Gameplay keeps the step open; leaving Gameplay for any state, or
    // entering Menu from any state, closes it.
    if (signal == nullptr || !IsShowing()) return;
    if (signal->OldGameState == save::GameState::Gameplay || signal->NewGameState == save::GameState::Menu) {
        CloseThroughManager();
    }
}

// Exposes the references that can be assigned from outside. FindParts looks up those still empty,
// and step state such as _state or _callback is not described.
void TutorialWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_arrow", _arrow);
    fields.Field("_arrow2", _arrow2);
    fields.Field("_content", _content);
    fields.Field("_hole", _hole);
    fields.Field("_textContent", _textContent);
}

}  // namespace story
