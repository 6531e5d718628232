#pragma once
// The menu's way into the next level, in its least form until the home
// screen is built: the button shows the number of the player's current
// level (counted from 1) and its click opens the briefing of that level.
//
// Protocol: the menu scene's container injects it (Construct) as the scene
// loads; Start then shows the number, listens to the button's click and
// refreshes on LevelSettingsUpdatedSignal (a won level moves the current
// level on) until Dispose (also on destruction). A click sets the profile's level type
// to Current, asks the level settings for the current level and, once they
// are loaded, opens the BriefingWindow through the common window manager;
// a rejected load opens nothing. Clicks while a load is under way or the
// briefing shows are dropped, so a double click opens one briefing.

#include "platform/di/IDisposable.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <string_view>

namespace level {
class LevelSettingsManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}
namespace save {
class ISaveManager;
}

namespace ui {

class UIButton2022;
class WindowManager;

class HSPlayButton : public platform::engine::Behaviour, public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "HSPlayButton";

    void Construct(platform::signals::SignalBus& signalBus, save::ISaveManager& saveManager,
                   WindowManager& windowManager, level::LevelSettingsManager& levelSettingsManager);

    void Dispose() override;

    // Shows the current level's number.
    void UpdateState();
    void OnButtonClick();

    int CurrentLevel() const { return _currentLevel; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    // After every component of the scene is injected: the button's own click list is made by then.
    void Start() override;
    void OnDestroy() override { Dispose(); }

private:
    platform::engine::ObjectRef<UIButton2022> _button;
    platform::engine::ObjectRef<platform::ui::Text> _levelNumber;
    platform::signals::SignalBus* _signalBus = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    WindowManager* _windowManager = nullptr;
    level::LevelSettingsManager* _levelSettingsManager = nullptr;
    int _currentLevel = 0;
    bool _opening = false;
    // Cleared on Dispose: a load that ends after it opens nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    platform::engine::CallbackToken _click;
    platform::signals::SubscriptionToken _levelSettingsUpdated;
};

}  // namespace ui
