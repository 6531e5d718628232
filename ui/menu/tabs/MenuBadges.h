#pragma once
// The menu's notification badges: unread support replies (the image is
// enabled while there are any), the waiting daily reward ("1" while shown;
// a failing refresh keeps the badge as it was) and the store, which never
// shows. Each refreshes at construction and on its signals and lets go of
// them when destroyed.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <functional>
#include <string_view>
#include <vector>

namespace meta {
class DailyRewardsManager;
}
namespace online {
class IHelpshiftSystem;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class UIHelpshiftNotification : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIHelpshiftNotification";
    void Construct(platform::signals::SignalBus& signalBus, online::IHelpshiftSystem* helpshiftSystem);
    void Refresh();
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { _subscription = {}; }

private:
    platform::engine::ObjectRef<platform::ui::Image> _image;
    online::IHelpshiftSystem* _helpshiftSystem = nullptr;
    platform::signals::SubscriptionToken _subscription;
};

class UINotificationDaily : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UINotificationDaily";
    UINotificationDaily() = default;
    UINotificationDaily(const UINotificationDaily&) = delete;
    UINotificationDaily& operator=(const UINotificationDaily&) = delete;
    // Whether the reward waits; a test may stand in for the manager.
    using Probe = std::function<bool()>;
    void Construct(platform::signals::SignalBus& signalBus, meta::DailyRewardsManager* dailyRewardsManager);
    void SetProbe(Probe probe) { _probe = std::move(probe); }
    void Refresh();
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { _subscriptions.clear(); }

private:
    platform::engine::ObjectRef<platform::ui::Text> _count;
    Probe _probe;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

class UINotificationMarket : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UINotificationMarket";
    UINotificationMarket() = default;
    UINotificationMarket(const UINotificationMarket&) = delete;
    UINotificationMarket& operator=(const UINotificationMarket&) = delete;
    void Construct(platform::signals::SignalBus& signalBus);

protected:
    void OnDestroy() override { _subscriptions.clear(); }

private:
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
