#pragma once
// One counter of the goal and resource panel: a resource stock or a goal's
// count; pooled (GamePlayPanelItem::Pool, spawned with its parent and icon).
//
// Protocol: the pool spawns it (Reinitialize: put under the parent keeping
// its local values, icon set, the profile's current level read, count shown,
// check mark and arrow hidden); the panel then makes it a counter with
// SetResource or SetGoal (each may be called again: it refreshes and never
// subscribes twice). Count changes roll on the shared AsyncManager, one
// routine per item. Despawned (by the pool) and destruction stop the count
// routine and the arrow and end the subscriptions, so a reused item never
// shows an old count or arrow. Counts are written "99+" from 100 on.

#include "level/tasks/records/EResourceType.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/tween/Sequence.h"

#include <memory>
#include <string>
#include <vector>

namespace app {
class AsyncManager;
}
namespace core {
class LogSystem;
}
namespace level {
class IGoal;
class ResourceManager;
struct GoalCompleteSignal;
struct GoalProgressUpdated;
struct ResourceChangedSignal;
struct TaskCreationFailedNotEnoughResourcesSignal;
}  // namespace level
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

enum class GameplayPanelItemState : int { Resource = 0, Goal = 1 };

struct ItemSettings {
    GameplayPanelItemState ItemState = GameplayPanelItemState::Resource;
    std::string BackGroundSprite;
    std::string FontMaterial;
    bool IsValid() const { return !BackGroundSprite.empty() && !FontMaterial.empty(); }
};

class GamePlayPanelItem : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<GamePlayPanelItem, platform::engine::SceneObject*, std::string> {
    protected:
        void OnDespawned(GamePlayPanelItem* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    static constexpr int kArrowLevels = 10;

    void Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem, app::AsyncManager* asyncManager,
                   save::ISaveManager* saveManager);

    void Reinitialize(platform::engine::SceneObject* parent, std::string icon);
    void Despawned();

    void SetResource(level::EResourceType resourceType, level::ResourceManager* resourceManager);
    void SetGoal(level::IGoal* goal);
    void SetCount(int count);
    void Punch();
    void AnimateCount(int fromCount, int targetCount);
    const ItemSettings& GetItemSettings(GameplayPanelItemState state);
    static bool IsItemSettingsValid(const std::vector<ItemSettings>& settings);
    // "{0}" below 100, "99+" from 100 on.
    static std::string CountText(int count);

    const std::string& Icon() const;
    level::IGoal* Goal() const { return _goal; }
    level::EResourceType ResourceType() const { return _resourceType; }
    bool IsResource() const { return _currentState == GameplayPanelItemState::Resource; }
    bool IsGoal() const { return _currentState == GameplayPanelItemState::Goal; }
    bool IsVisible() const;
    void SetVisible(bool visible);
    // For tests and effects: what the counter shows and whether it rolls.
    const std::string& ShownCount() const;
    bool IsCounting() const;
    bool IsArrowShowing() const;
    bool IsCompleteMarkShowing() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void OnResourceChanged();
    void OnNotEnoughResources(const level::TaskCreationFailedNotEnoughResourcesSignal& signal);
    void OnGoalProgressUpdated(const std::shared_ptr<level::GoalProgressUpdated>& signal);
    void OnGoalComplete(const level::GoalCompleteSignal& signal);
    void Unsubscribe();
    void StopCounting();
    void StopArrow();
    platform::routines::Routine CountAnimation(int fromCount, int targetCount);
    void WriteCount(int count);
    static void SetObjectActive(platform::engine::SceneObject* object, bool active);

    platform::engine::ObjectRef<platform::ui::Image> _backgroundImage;
    platform::engine::ObjectRef<platform::ui::Image> _iconImage;
    platform::engine::ObjectRef<platform::ui::Text> _countText;
    platform::engine::ObjectRef<platform::engine::SceneObject> _completeMark;
    platform::engine::ObjectRef<platform::engine::SceneObject> _notEnoughArrow;
    std::vector<ItemSettings> _itemsSettings;
    platform::signals::SignalBus* _signalBus = nullptr;
    core::LogSystem* _logSystem = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    level::ResourceManager* _resourceManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    GameplayPanelItemState _currentState = GameplayPanelItemState::Resource;
    level::EResourceType _resourceType{};
    level::IGoal* _goal = nullptr;
    int _currentCount = 0;
    platform::routines::RoutineHandle _countAnimationCoroutine;
    int _currentLevel = 0;
    platform::tween::Sequence _arrowSequence;
    platform::signals::SubscriptionToken _resourceChanged;
    platform::signals::SubscriptionToken _notEnoughResources;
    platform::signals::SubscriptionToken _goalProgress;
    platform::signals::SubscriptionToken _goalComplete;
};

}  // namespace ui
