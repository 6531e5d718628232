#pragma once
// A live event's entry in the home screen's events scroll: its kind's icon,
// the time left (the claim text once it has ended) and a tap that opens the
// event's window in the menu.
//
// Protocol: a pooled item of the project-wide container (Pool, keyed by the
// event and the parent to attach to). Each spawn moves it under that
// parent, looks up the menu's window manager again and shows the event; a
// five-streak event in progress with its pack loaded hands itself to the
// streak map one frame later. Returning it to the pool (Despawned, after
// the pool parks it) forgets the event and stops the countdown.

#include "meta/events/EventEnums.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "ui/menu/HomeScreenButton.h"
#include "ui/menu/events/MenuWindowLookup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace meta {
class IEvent;
}
namespace online {
class INetworkTimeManager;
class IPackCollector;
}  // namespace online
namespace platform::ui {
class Image;
}

namespace ui {

class HSEventButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSEventButton";

    struct IconSettings {
        meta::EEventType EventType = meta::EEventType::CollectItemOnLevel;
        std::string Icon;
        bool IsValid() const { return !Icon.empty(); }
    };

    class Pool : public platform::di::ComponentMemoryPool<HSEventButton, std::shared_ptr<meta::IEvent>,
                                                          platform::engine::SceneObject*> {
    protected:
        void OnDespawned(HSEventButton* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    using InjectBase = HomeScreenButton;
    void Construct(core::ILocalizationSystem* localizationSystem, online::INetworkTimeManager* networkTimeManager,
                   online::IPackCollector* packManager);

    void Reinitialize(std::shared_ptr<meta::IEvent> event, platform::engine::SceneObject* parent);
    void Despawned();
    // The countdown of this frame (the frame loop calls it through Update).
    void RefreshTimer();

    bool IsIconSettingsValid() const;
    const std::shared_ptr<meta::IEvent>& CurrentEvent() const { return _currentEvent; }
    bool IsTimerTicking() const { return _isTimerTicking; }
    MenuWindowManager* MenuWindows() const { return _menuWindows.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnButtonClick() override;
    void Update() override { RefreshTimer(); }

private:
    void ShowIcon();
    bool HasStreakProgress() const;
    platform::routines::Routine HandToStreakMap(std::shared_ptr<meta::IEvent> event);

    platform::engine::ObjectRef<platform::ui::Image> _backgroundImage;
    platform::engine::ObjectRef<platform::ui::Text> _timerText;
    std::vector<IconSettings> _iconSettings;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    online::IPackCollector* _packManager = nullptr;
    std::shared_ptr<meta::IEvent> _currentEvent;
    bool _isTimerTicking = false;

    MenuWindowLookup _menuWindows;
    // The event whose icon the background shows.
    std::weak_ptr<meta::IEvent> _iconEvent;
    // The second the countdown shows (-1: the claim text; -2: none yet). The
    // text depends on the second only, so a new event keeps it until it differs.
    std::int64_t _shownSeconds = -2;
    platform::routines::RoutineHandle _streakMap;
};

void DescribeFields(platform::engine::FieldVisitor& fields, HSEventButton::IconSettings& settings);

}  // namespace ui
