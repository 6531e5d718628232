#pragma once
// The home tab page's play button: the number of the player's next
// main-line level (a star when that level already earned one), or, once
// the main line is done, the "more levels soon" look that cannot be
// pressed. A press goes the level start road: the forced-update gate (from
// the update's own level on), the first interaction, the main-line pack and
// the briefing.
//
// Protocol: the menu scene's container injects it (Construct: the clicks,
// then the subscriptions, then the captions); its first activation builds
// its look; EnablePlayButtonSignal switches the press on and off while the
// widget stays visible. The level-switch arrows call Relocalize after every
// change of the current level. Destroyed, it lets go of all of it.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/buttons/LevelStartRoad.h"

#include <string_view>
#include <vector>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class GameManager;
class UpdateManager;
}  // namespace app
namespace core {
class ILocalizationSystem;
}
namespace devtools {
class DevModeManager;
}
namespace level {
class LevelCompletedManager;
class LevelSettingsManager;
}  // namespace level
namespace online {
class IFreeSpaceManager;
class INetworkManager;
class PackManager;
}  // namespace online
namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class MenuWindowManager;
class WindowManager;

class UIPlayButton : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIPlayButton";
    UIPlayButton() = default;
    UIPlayButton(const UIPlayButton&) = delete;
    UIPlayButton& operator=(const UIPlayButton&) = delete;

    void Construct(level::LevelCompletedManager* levelCompletedManager, WindowManager* windowManager,
                   core::ILocalizationSystem* localizationSystem, app::GameManager* gameManager,
                   online::INetworkManager* networkManager, MenuWindowManager* menuWindowManager,
                   online::IFreeSpaceManager* freeSpaceManager, platform::signals::SignalBus& signalBus,
                   save::ISaveManager* saveManager, online::PackManager* packManager,
                   analytics::IGameAnalyticsGroup* gameAnalyticsGroup, app::UpdateManager* updateManager,
                   devtools::DevModeManager* devModeManager, level::LevelSettingsManager* levelSettingsManager);

    void OnLocalize();
    void UpdateState();
    void Relocalize();
    void OnSaveReload();
    void ToggleButton(bool flag);
    void OnPlayButton();

    platform::ui::Button* PlayButton() const { return _playButton.Get(); }
    bool IsRequestPending() const { return _road.IsPending(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Start() override { UpdateState(); }
    void OnDestroy() override;

private:
    int CurrentLevel() const;
    int MaxLevel() const;

    platform::engine::ObjectRef<platform::ui::Button> _playButton;
    platform::engine::ObjectRef<platform::ui::Text> _levelNumber;
    platform::engine::ObjectRef<platform::ui::Text> _moreLevelsText;
    platform::engine::ObjectRef<platform::engine::SceneObject> _star;
    platform::engine::ObjectRef<platform::engine::SceneObject> _starBack;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _canvasGroup;

    level::LevelCompletedManager* _levelCompletedManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    app::GameManager* _gameManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    online::PackManager* _packManager = nullptr;
    devtools::DevModeManager* _devModeManager = nullptr;
    LevelStartRoad _road;

    std::vector<platform::engine::CallbackToken> _clicks;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
