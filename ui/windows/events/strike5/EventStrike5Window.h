#pragma once
// The five-streak event's window: the event window with the skin of its
// look (the seasonal one for ids beginning "halloween_"), continue shown
// while the streak runs. Continue on a running streak makes sure the
// streak pack is on the device and replaces this window by the map, which
// starts preparing when this window shows; continue on a finished streak
// pays through the event chest window.
//
// Protocol: while the map is not ready, a routine of this window waits for
// it frame by frame (a warning each frame) and opens it anyway after 3
// seconds. After a pack check that did not end in the map (download,
// dialog), continue stays unclickable until the pack-loading window ends
// or this window hides.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/events/EventWindow.h"

#include <string>
#include <string_view>
#include <vector>

namespace meta {
class IEventStrikeFive;
}
namespace online {
class IFreeSpaceManager;
class PackManager;
}  // namespace online
namespace platform::ui {
class Image;
}

namespace ui {

class EventStrike5MapWindow;
struct LoadingPackSignal;
enum class LevelPackState : int;

class EventStrike5Window : public EventWindow {
public:
    static constexpr std::string_view ClassName = "EventStrike5Window";
    static constexpr float kMapWaitSeconds = 3.0f;
    struct WindowParams : EventWindow::WindowParams {};

    struct WindowSkinSettings {
        meta::EEventType EventType = meta::EEventType::StrikeFive;
        std::string BackgroundSprite;
        std::string RewardButtonSprite;
        std::string ExitButtonSprite;
        std::string HeaderFontMaterial;
        bool IsValid() const;
    };
    static bool IsWindowSkinSettingsValid(const std::vector<WindowSkinSettings>& settings);

    using InjectBase = EventWindow;
    void Construct(online::PackManager* packManager, online::IFreeSpaceManager* freeSpaceManager);

    void Dispose() override;
    void SetButtonsState(bool isFinished) override;
    void OnContinueClick() override;
    void UpdateWindowSkin(bool isHalloween);
    EventStrike5MapWindow* MapWindow();
    void TryOpenMap();
    void OnPackLoaded(const LoadingPackSignal& signal);
    bool IsWaitingForMap() const { return !_waitStrikeCorutine.IsEmpty(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideComplete() override;

private:
    platform::routines::Routine WaitStrikeUntilLoad();
    void OpenMap();
    void StopWait();

    online::PackManager* _packManager = nullptr;
    online::IFreeSpaceManager* _freeSpaceManager = nullptr;
    platform::engine::ObjectRef<EventStrike5MapWindow> _mapWindow;
    const meta::IEventStrikeFive* _strikeEvent = nullptr;
    platform::routines::RoutineHandle _waitStrikeCorutine;
    platform::engine::ObjectRef<platform::ui::Image> _backgroundImage;
    platform::engine::ObjectRef<platform::ui::Image> _rewardButtonSprite;
    platform::engine::ObjectRef<platform::ui::Image> _exitButtonSprite;
    std::vector<WindowSkinSettings> _windowSkinSettings;
    bool _debugIsHalloween = false;
    platform::signals::SubscriptionToken _packLoaded;
};

}  // namespace ui
