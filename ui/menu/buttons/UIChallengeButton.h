#pragma once
// The challenge button: shown once the player's main line is done and while
// the challenge points are below the gift's, with the points' share of the
// gift as its fill. A press (after the forced-update gate, whatever the
// level) plays the challenge level chosen for the next challenge number of
// this major version, chosen once and kept in the profile until it is won,
// through its pack and the briefing in challenge mode. The first menu after
// the main line is done tells the player once that challenges are open.
//
// Protocol: the menu scene's container injects it (Construct: clicks,
// subscriptions, caption, then Initialize); a progress reset and a save
// reload run Initialize again. Destroyed, it lets go of all of it.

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
enum class EScene : int;
}  // namespace app
namespace core {
class ILocalizationSystem;
struct GameVersion;
}  // namespace core
namespace level {
class LevelCompletedManager;
class LevelSettingsManager;
}  // namespace level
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
class Image;
class Text;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class MenuWindowManager;
class WindowManager;

class UIChallengeButton : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIChallengeButton";
    UIChallengeButton() = default;
    UIChallengeButton(const UIChallengeButton&) = delete;
    UIChallengeButton& operator=(const UIChallengeButton&) = delete;

    void Construct(level::LevelCompletedManager* levelCompletedManager, WindowManager* windowManager,
                   core::ILocalizationSystem* localizationSystem, app::GameManager* gameManager,
                   online::IFreeSpaceManager* freeSpaceManager, online::INetworkManager* networkManager,
                   MenuWindowManager* menuWindowManager, platform::signals::SignalBus& signalBus,
                   save::ISaveManager* saveManager, online::PackManager* packManager,
                   app::UpdateManager* updateManager, analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                   const core::GameVersion* version, level::LevelSettingsManager* levelSettingsManager);

    void Initialize();
    void OnLocalize();
    void OnSceneLoaded(app::EScene scene);
    void OnChallengeButton();
    void SelectChallengeLevel(int& level, int levelNumber);

    platform::ui::Button* Button() const { return _button.Get(); }
    platform::ui::Image* FillScale() const { return _fillScale.Get(); }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Button> _button;
    platform::engine::ObjectRef<platform::ui::Text> _buttonText;
    platform::engine::ObjectRef<platform::ui::Image> _fillScale;

    core::ILocalizationSystem* _localizationSystem = nullptr;
    app::GameManager* _gameManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    online::PackManager* _packManager = nullptr;
    const core::GameVersion* _version = nullptr;
    LevelStartRoad _road;

    std::vector<platform::engine::CallbackToken> _clicks;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
