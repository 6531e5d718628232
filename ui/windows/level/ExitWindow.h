#pragma once
// Asks the player to confirm leaving the level; a window of the level scene
// (registered with its GameWindowManager), opened over the pause window by
// its exit button. Each show reads the profile's level type, shows the
// life-cost text and fills the goal slots in order from the level's goals
// (finished ones with their tick; a goal whose definition says hidden takes
// no slot; the walk stops at the first goal whose index reaches the slot
// count). Yes hides this window, then the pause window, and returns the game
// to the menu; no hides only this window.

#include "save/enums/ELevelType.h"
#include "platform/tween/Sequence.h"
#include "ui/windows/base/BaseWindow.h"

#include <string_view>
#include <vector>

namespace app {
class GameManager;
}
namespace level {
class GoalManager;
class LevelSettingsManager;
}  // namespace level
namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class EventResultBubble;

class IUIIconLocator;

class ExitWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "ExitWindow";

    struct GoalSlotSettings {
        platform::engine::ObjectRef<platform::ui::RectTransform> Slot;
        platform::engine::ObjectRef<platform::ui::Image> Icon;
        platform::engine::ObjectRef<platform::ui::Text> Count;
        platform::engine::ObjectRef<platform::ui::RectTransform> CompleteIcon;
        bool IsValid() const {
            return Slot.Get() != nullptr && Icon.Get() != nullptr && Count.Get() != nullptr &&
                   CompleteIcon.Get() != nullptr;
        }
    };

    using InjectBase = BaseWindow;
    void Construct(GameWindowManager& gameWindowManager, app::GameManager& gameManager,
                   level::GoalManager* goalManager, level::LevelSettingsManager* levelSettingsManager,
                   IUIIconLocator* uiIconLocator);

    void Initialize() override;
    void Dispose() override;

    void OnYesClick();
    void OnNoClick() { OnCloseClick(); }

    bool IsGoalSlotSettingsValid() const;
    const std::vector<GoalSlotSettings>& GoalSlots() const { return _goalSlotSettings; }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideBegin() override;

private:
    void SetGoals();
    void SetLoading(bool loading);

    GameWindowManager* _gameWindowManager = nullptr;
    app::GameManager* _gameManager = nullptr;
    level::GoalManager* _goalManager = nullptr;
    level::LevelSettingsManager* _levelSettingsManager = nullptr;
    IUIIconLocator* _uiIconLocator = nullptr;

    // Designer fields.
    platform::engine::ObjectRef<UIButton2022> _yesButton;
    platform::engine::ObjectRef<UIButton2022> _noButton;
    platform::engine::ObjectRef<platform::engine::SceneObject> _goalsTransform;
    platform::engine::ObjectRef<platform::engine::SceneObject> _loadingTransform;
    platform::engine::ObjectRef<platform::engine::SceneObject> _simpleDescription;
    platform::engine::ObjectRef<platform::engine::SceneObject> _infinityDescription;
    platform::engine::ObjectRef<EventResultBubble> _eventResultBubble;
    std::vector<GoalSlotSettings> _goalSlotSettings;

    save::ELevelType _levelType = save::ELevelType::Current;
    platform::tween::Sequence _loadingBarSequence;
    std::vector<platform::engine::CallbackToken> _clicks;
};

}  // namespace ui
