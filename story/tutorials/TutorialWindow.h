#pragma once
// The in-level tutorial overlay: a window of the level's manager that a
// script step opens with a text key, a step kind, a target and an arrow
// (Show's argument array, by position: key, EState, target, arrow type,
// callback, then the kind's extra: a second spotlight point, a second
// object or the hammer-cancel flag, then the second arrow; anywhere a
// TutorialAdditionalParams). It darkens all but one or two spotlights,
// points at the target, shows the paged text, restricts map taps to the
// step's objects and closes itself through the level's window manager once
// the player has done what the kind asks.
//
// Protocol: Show outside PreGameplay and Gameplay opens the window bare
// (no arguments taken, no highlight). A show whose arguments have the wrong
// types logs an error naming them and closes at once (callback included),
// never left half open. Close (Hide): strokes, time bar and handlers go,
// the text's block is lifted if pages were still queued, the highlight is
// taken down, the state returns to None, then the callback runs, once (it
// is cleared before it is called), then ComicsCloseSignal, the pause button
// back, and the hide completes. Leaving Gameplay or entering Menu closes a
// showing step through the window manager, so its open list and the pause
// agree. The pause set by the show is cleared only while the player drags
// the worker of a drag-and-drop step, and set again when the drag leaves.

#include "app/flow/GameSignals.h"
#include "app/input/IInputManager.h"
#include "core/enums/BonusType.h"
#include "platform/di/Lazy.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/signals/SubscriptionToken.h"
#include "story/tutorials/ArrowTutorial.h"
#include "story/tutorials/TutorialState.h"
#include "story/tutorials/TutorialStroke.h"
#include "story/tutorials/TutorialTimebar.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/base/ITutorialWindow.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class GamePauseManager;
class IGameStateSource;
class InterfaceCamera;
struct InputDownSignal;
struct InputOutSignal;
struct InputOverSignal;
struct InputPreDownSignal;
struct InputUpSignal;
}  // namespace app
namespace level {
class TaskManager;
}
namespace meta {
class IBonus;
class IBonusManager;
struct StartBonusSignal;
}  // namespace meta
namespace ui {
class BonusPanel;
class GameWindowManager;
}  // namespace ui

namespace story {

class Hole;
class InputBlockedHandler;
class TextContent;

class TutorialWindow : public ui::BaseWindow, public ui::ITutorialWindow {
public:
    static constexpr std::string_view ClassName = "TutorialWindow";
    using EState = TutorialWindowEState;
    static constexpr float kTapGuardSeconds = 0.3f;
    static constexpr float kMissGuardSeconds = 0.6f;

    struct TutorialAdditionalParams {
        platform::engine::Vector3 CustomCenterOffset;
        float CustomRadiusIncrement = 0;
    };
    using Callback = std::function<void()>;

    using InjectBase = ui::BaseWindow;
    void SubConstruct(app::InterfaceCamera* interfaceCamera, app::IGameStateSource& gameManager,
                      app::GamePauseManager& gamePauseManager, meta::IBonusManager* bonusManager,
                      InputBlockedHandler& inputBlockedHandler, platform::di::Lazy<TutorialTimebar::Pool> timebarPool,
                      platform::di::Lazy<TutorialStroke::Pool> strokePool, ui::BonusPanel* bonusPanel, level::TaskManager* taskManager,
                      ui::GameWindowManager& windowManager);
    void Construct(app::InterfaceCamera* interfaceCamera, app::IGameStateSource& gameManager,
                   app::GamePauseManager& gamePauseManager, meta::IBonusManager* bonusManager,
                   InputBlockedHandler& inputBlockedHandler, platform::di::Lazy<TutorialTimebar::Pool> timebarPool,
                   platform::di::Lazy<TutorialStroke::Pool> strokePool, ui::BonusPanel* bonusPanel, level::TaskManager* taskManager,
                   ui::GameWindowManager& windowManager) {
        SubConstruct(interfaceCamera, gameManager, gamePauseManager, bonusManager, inputBlockedHandler, std::move(timebarPool),
                     std::move(strokePool), bonusPanel, taskManager, windowManager);
    }

    void Initialize() override;
    void Dispose() override;
    void Show(std::vector<std::any> args) override;
    void Hide() override;
    bool OnBackButton() override { return false; }
    void ShowTutorial();

    platform::engine::SceneObject* CurrentGo() const { return _currentGO.Get(); }
    platform::engine::SceneObject* CurrentSecondGo() const { return _currentSecondGO.Get(); }
    EState State() const { return _state; }

    // The scene parts, for tests and tools.
    ArrowTutorial* Arrow() const { return _arrow.Get(); }
    ArrowTutorial* Arrow2() const { return _arrow2.Get(); }
    Hole* HoleOverlay() const { return _hole.Get(); }
    TextContent* Text() const { return _textContent.Get(); }
    platform::engine::SceneObject* Content() const { return _content.Get(); }
    const std::vector<TutorialStroke*>& Strokes() const { return _tutorialStrokes; }
    bool IsDown() const { return _isDown; }
    bool IsDraged() const { return _isDraged; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    // The frame's check of a drag-and-drop step (public for the benchmark).
    void Update() override;

private:
    struct Arguments;
    bool ReadArguments(const std::vector<std::any>& args, Arguments& out, std::string& error) const;
    void FindParts();
    void CloseThroughManager();
    platform::routines::Routine Highlight();
    void HighlightBonus(bool& done);
    void HighlightGoal();
    void HighlightTwoObjects();
    void HighlightDefault();
    void AddRing(const platform::engine::Vector3& centre, float radius);
    void ChooseTextSide();
    void TeardownHighlight();
    int PlayedLevel() const;
    float SinceShow() const;
    bool OnTarget(const app::MapObjectRef& object, const platform::engine::ObjectRef<platform::engine::SceneObject>& target) const;
    bool HasTask(platform::engine::SceneObject* object) const;

    void OnStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnTap(const app::InputDownSignal& signal);
    void OnPress(const app::InputPreDownSignal& signal);
    void OnMissPress(const app::InputPreDownSignal& signal);
    void OnRelease(const app::InputUpSignal& signal);
    void OnBonusStart(const meta::StartBonusSignal& signal);
    void OnOver(const app::InputOverSignal& signal);
    void OnOut(const app::InputOutSignal& signal);

    // Scene parts.
    platform::engine::ObjectRef<ArrowTutorial> _arrow;
    platform::engine::ObjectRef<ArrowTutorial> _arrow2;
    platform::engine::ObjectRef<platform::engine::SceneObject> _content;
    platform::engine::ObjectRef<Hole> _hole;
    platform::engine::ObjectRef<TextContent> _textContent;
    // Services.
    app::InterfaceCamera* _interfaceCamera = nullptr;
    app::IGameStateSource* _gameManager = nullptr;
    app::GamePauseManager* _gamePauseManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    InputBlockedHandler* _inputBlockedHandler = nullptr;
    // Lazy: their items live under this window.
    platform::di::Lazy<TutorialTimebar::Pool> _timebarPool;
    platform::di::Lazy<TutorialStroke::Pool> _strokePool;
    ui::BonusPanel* _bonusPanel = nullptr;
    level::TaskManager* _taskManager = nullptr;
    ui::GameWindowManager* _levelWindowManager = nullptr;
    // Per step.
    Callback _callback;
    platform::engine::ObjectRef<platform::engine::SceneObject> _currentGO;
    platform::engine::ObjectRef<platform::engine::SceneObject> _currentSecondGO;
    TutorialTimebar* _timebar = nullptr;
    meta::IBonus* _bonus = nullptr;
    ArrowTutorial::EArrowType _arrow2Type = ArrowTutorial::EArrowType::DownRight;
    ArrowTutorial::EArrowType _arrowType = ArrowTutorial::EArrowType::DownRight;
    platform::engine::Vector3 _goalPosition;
    float _delay = 0;
    bool _isDown = false;
    bool _isDraged = false;
    std::string _tutorial;
    EState _state = EState::None;
    TutorialAdditionalParams _tutorialAdditionalParams;
    std::vector<TutorialStroke*> _tutorialStrokes;

    platform::signals::SubscriptionToken _stateChanged;
    platform::signals::SubscriptionToken _tap;
    platform::signals::SubscriptionToken _missPress;
    platform::signals::SubscriptionToken _release;
    platform::signals::SubscriptionToken _press;
    platform::signals::SubscriptionToken _bonusStart;
    platform::signals::SubscriptionToken _over;
    platform::signals::SubscriptionToken _out;
};

}  // namespace story
