#pragma once
// The goal and resource panel at the top of the level HUD
// ("UI2022/UI/gameplay_panel" of the level canvas): one pooled counter per
// visible resource type and per goal.
//
// Protocol: injected with the canvas; Initialize records its slide
// positions (hidden: one panel height up) and subscribes to
// GameStateStartChangeSignal, LevelSettingsInitializedSignal and
// GoalCreatedSignal. BoosterApplying fills it (SetResources, SetGoals); Menu
// or LevelLoading, Dispose and destruction empty it for good. An item is
// asked for its icon first and spawned when the icon arrives, as the last
// child of its list; a type or goal whose icon is still on its way is not
// asked for again, and an icon that arrives after the panel emptied (or died)
// spawns nothing. The time and pause panel is the designer reference
// "_pausePanel" (PausePanel, nullptr when unset).

#include "level/tasks/records/EResourceType.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/hud/panels/GamePlayPanelItem.h"
#include "ui/hud/panels/GamePlayPausePanel.h"
#include "ui/hud/panels/HudPanelSlide.h"

#include <memory>
#include <string>
#include <vector>

namespace app {
struct GameStateStartChangeSignal;
}
namespace level {
class GoalManager;
class IGoal;
class LevelSettingsManager;
class ResourceManager;
struct LevelSettings;
}  // namespace level

namespace ui {

class IUIIconLocator;

class GamePlayPanel : public platform::engine::Behaviour,
                      public platform::di::IInitializable,
                      public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;

    void Construct(platform::signals::SignalBus& signalBus, level::LevelSettingsManager* levelSettingsManager,
                   level::ResourceManager* resourceManager, level::GoalManager* goalManager,
                   IUIIconLocator* uiIconLocator, platform::di::Lazy<GamePlayPanelItem::Pool> gamePlayPanelItemPool);

    void Initialize() override;
    void Dispose() override;

    void SetResources(const level::LevelSettings& settings);
    void SetGoals(const std::vector<level::IGoal*>& goals);
    void AddGoal(level::IGoal* goal);

    GamePlayPanelItem* GetItem(level::EResourceType resourceType) const;
    GamePlayPanelItem* GetItem(const std::string& goalId) const;
    platform::engine::Vector3 GetItemPosition(level::EResourceType resourceType) const;
    platform::engine::Vector3 GetItemPosition(const std::string& goalId) const;
    // The icon's sprite name; empty when there is no such item.
    std::string GetItemIcon(level::EResourceType resourceType) const;
    std::string GetItemIcon(const std::string& goalId) const;
    const std::vector<GamePlayPanelItem*>& Items() const { return _gamePlayPanelItems; }

    void SetVisibility(bool visible, bool animated);
    bool IsVisible() const { return _slide.IsVisible(); }
    GamePlayPausePanel* PausePanel() const { return _pausePanel.Get(); }
    void SetPausePanel(GamePlayPausePanel* panel) { _pausePanel = panel; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void OnGameStateStartChangeSignal(const std::shared_ptr<app::GameStateStartChangeSignal>& signal);
    void Empty();
    GamePlayPanelItem* GoalItemOf(const level::IGoal* goal) const;
    platform::engine::SceneObject* ListOf(const platform::engine::ObjectRef<platform::engine::SceneObject>& list);

    platform::engine::ObjectRef<platform::engine::SceneObject> _resourcePanel;
    platform::engine::ObjectRef<platform::engine::SceneObject> _goalPanel;
    platform::engine::ObjectRef<GamePlayPausePanel> _pausePanel;
    float _visibilityChangeDuration = 1.0f;
    platform::tween::Ease _visibilityChangeEase = platform::tween::Ease::Linear;
    platform::signals::SignalBus* _signalBus = nullptr;
    level::LevelSettingsManager* _levelSettingsManager = nullptr;
    level::ResourceManager* _resourceManager = nullptr;
    level::GoalManager* _goalManager = nullptr;
    IUIIconLocator* _uiIconLocator = nullptr;
    // Lazy: the pool's items live under the canvas this panel is built with.
    platform::di::Lazy<GamePlayPanelItem::Pool> _gamePlayPanelItemPool;
    std::vector<GamePlayPanelItem*> _gamePlayPanelItems;
    HudPanelSlide _slide;

    // Icons asked for and not yet arrived; a new token on each emptying, so
    // answers for an emptied (or destroyed) panel find theirs expired.
    std::vector<level::EResourceType> _pendingResources;
    std::vector<const level::IGoal*> _pendingGoals;
    std::shared_ptr<int> _fillToken = std::make_shared<int>(0);
    platform::signals::SubscriptionToken _stateSubscription;
    platform::signals::SubscriptionToken _settingsSubscription;
    platform::signals::SubscriptionToken _goalSubscription;
};

}  // namespace ui
