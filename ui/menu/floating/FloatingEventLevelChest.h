#pragma once
// The chest widget of one running event in the floating chests: the
// event's chest animation and a bar of its items, with the items won in
// the level's win window still to come (doubled ones first). The seasonal
// story shows its evidence count with a magnifier. A tap pops up the
// rewards, or opens the event chest window when the event is over or its
// target was reached before this level.

#include "meta/events/EventEnums.h"
#include "platform/di/IDisposable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/floating/FloatingChestsWindow.h"

#include <memory>
#include <string_view>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace meta {
class ChestManager;
class IEvent;
}  // namespace meta
namespace online {
class INetworkTimeManager;
}
namespace platform::anim {
class SkeletonGraphic;
}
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

class UIButton2022;

// Counter "{0}/{1}" and a fill of count over maximum in 0 to 1 (empty for a
// maximum of 0 or less).
void SetupFloatingBar(platform::ui::Text* counter, platform::ui::Image* fill, int count, int maximum);

class FloatingEventLevelChest : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "FloatingEventLevelChest";

    void Construct(platform::signals::SignalBus& signalBus, save::ISaveManager* saveManager, WindowManager* windowManager,
                   meta::ChestManager* chestManager, online::INetworkTimeManager* networkTimeManager,
                   core::ILocalizationSystem* localizationSystem);
    void Dispose() override;

    void Initialize(std::shared_ptr<meta::IEvent> event);
    void UpdateState();
    void OnOpenClick();
    void ShowChestWindow(bool won);
    void IncreaseCount(bool doubled);
    void ActivateHalloween();
    void StopUpdate() { _stopUpdate = true; }
    platform::engine::Vector3 GetBubblePosition() const;
    int Count() const { return _count; }
    int MaxCount() const { return _maxCount; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    bool Enabled = false;
    ChestPosition Position = ChestPosition::Left;

protected:
    void Start() override;
    void OnDestroy() override { Dispose(); }

private:
    core::DateTime Now() const;
    void SetupBarAndAnimation(int count, int maximum, const meta::ChestAnimationSettings* animation);
    void LocalizeHalloween();

    platform::engine::ObjectRef<platform::ui::Text> _counter;
    platform::engine::ObjectRef<platform::ui::Image> _fill;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _skeletonGraphic;
    platform::engine::ObjectRef<UIButton2022> _getButton;
    platform::engine::ObjectRef<platform::ui::Text> _halloweenGetText;
    platform::engine::ObjectRef<platform::ui::Image> _halloweenLoupe;
    platform::engine::ObjectRef<platform::engine::SceneObject> _halloweenGet;
    platform::engine::ObjectRef<platform::engine::SceneObject> _bubblePosition;

    platform::signals::SignalBus* _signalBus = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    WindowManager* _windowManager = nullptr;
    meta::ChestManager* _chestManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    std::shared_ptr<meta::IEvent> _eEvent;
    int _count = 0;
    int _maxCount = 0;
    int _winWindowCount = 0;
    int _winDoubleCount = 0;
    bool _stopUpdate = false;
    bool _isFull = false;
    platform::engine::CallbackToken _click;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
