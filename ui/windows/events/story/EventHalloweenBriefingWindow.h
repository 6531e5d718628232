#pragma once
// The story's briefing: the story text, the evidence found so far (from
// the second opening on), the time left (hh:mm:ss under a day, else the
// days with their counted word; "open" once over) and continue into the
// next story level through its pack check.

#include "ui/windows/events/story/EventHalloweenWindow.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace online {
class IFreeSpaceManager;
class INetworkManager;
class INetworkTimeManager;
class PackManager;
}  // namespace online

namespace ui {

class EventHalloweenBriefingWindow : public EventHalloweenWindow {
public:
    static constexpr std::string_view ClassName = "EventHalloweenBriefingWindow";

    using InjectBase = EventHalloweenWindow;
    void Construct(online::PackManager* packCollector, online::INetworkManager* networkManager,
                   online::IFreeSpaceManager* freeSpaceManager, online::INetworkTimeManager* networkTimeManager);

    void Show(std::vector<std::any> args) override;
    void OnClickContinue() override { OnContinueClick(); }
    void OnContinueClick();
    core::DateTime GetCurrentDateTime() const;
    // The countdown as shown now.
    std::string RemainingText() const;
    // The story of the last show.
    const std::shared_ptr<meta::IEventHalloween>& CurrentEvent() const { return _event; }
    void Update() override;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    void WriteStoryLevel();

    platform::engine::ObjectRef<platform::engine::SceneObject> _evidanceGroup;
    platform::engine::ObjectRef<platform::ui::Text> _evidanceText;
    platform::engine::ObjectRef<platform::ui::Text> _briefingText;
    platform::engine::ObjectRef<platform::ui::Text> _timerText;
    platform::engine::ObjectRef<platform::ui::Text> _remainingTime;
    std::shared_ptr<meta::IEventHalloween> _event;
    online::PackManager* _packCollector = nullptr;
    online::INetworkManager* _networkManager = nullptr;
    online::IFreeSpaceManager* _freeSpaceManager = nullptr;
    online::INetworkTimeManager* _networkTimeManager = nullptr;
    std::int64_t _shownSeconds = -1;
};

}  // namespace ui
