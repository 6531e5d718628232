#pragma once
// A developer button, shown once the main line is done, that starts a
// main-line level drawn at random (1 to MaxLevel) through its pack and the
// briefing, all on the common window manager. No update check.
//
// Protocol: injected by the menu scene's container; it knows developer mode
// only from DevModeChangedSignal (off until the first), and a press while it
// is off starts nothing.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/buttons/LevelStartRoad.h"

#include <string>
#include <string_view>
#include <vector>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class GameManager;
}
namespace core {
class ILocalizationSystem;
}
namespace level {
class LevelSettingsManager;
}
namespace online {
class IFreeSpaceManager;
class INetworkManager;
class PackManager;
}  // namespace online
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class MenuWindowManager;
class WindowManager;

class UIRandomLevelButton : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIRandomLevelButton";
    UIRandomLevelButton() = default;
    UIRandomLevelButton(const UIRandomLevelButton&) = delete;
    UIRandomLevelButton& operator=(const UIRandomLevelButton&) = delete;

    void Construct(platform::signals::SignalBus& signalBus, save::ISaveManager* saveManager, app::GameManager* gameManager,
                   WindowManager* windowManager, MenuWindowManager* menuWindowManager, online::PackManager* packManager,
                   analytics::IGameAnalyticsGroup* gameAnalyticsGroup, online::INetworkManager* networkManager,
                   core::ILocalizationSystem* localizationSystem, online::IFreeSpaceManager* freeSpaceManager,
                   level::LevelSettingsManager* levelSettingsManager);

    void OnLocalize();
    void Initialize();
    void OnDevModeChanged(bool flag);
    void OnPlayButton();

    platform::ui::Button* PlayButton() const { return _playButton.Get(); }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _text;
    platform::engine::ObjectRef<platform::ui::Button> _playButton;
    std::string _localkit = "ui.mainmenu.randomlevel";
    bool _isDev = false;

    platform::signals::SignalBus* _signalBus = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    app::GameManager* _gameManager = nullptr;
    online::PackManager* _packManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    LevelStartRoad _road;
    std::vector<platform::engine::CallbackToken> _clicks;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
