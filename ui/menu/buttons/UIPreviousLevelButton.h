#pragma once
// A button that replays the level before the current one: the first press
// explains it in a dialog whose ok presses again; then the level's pack and
// the briefing, as the play button does. Nothing in the game shows it: every
// refresh hides it (ActiveButton is its only way in).
//
// Protocol: injected by the menu scene's container (Construct: clicks,
// subscriptions, then hidden). A press at level 0 has no level before it and
// does nothing.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/buttons/LevelStartRoad.h"

#include <memory>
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
}
namespace save {
class ISaveManager;
}

namespace ui {

class MenuWindowManager;
class WindowManager;

class UIPreviousLevelButton : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UIPreviousLevelButton";
    UIPreviousLevelButton() = default;
    UIPreviousLevelButton(const UIPreviousLevelButton&) = delete;
    UIPreviousLevelButton& operator=(const UIPreviousLevelButton&) = delete;
    static constexpr std::string_view _key = "previous_button_first_tap";
    static constexpr std::string_view _idTutorial = "tutorial_previous_level";

    void Construct(core::ILocalizationSystem* localizationSystem, MenuWindowManager* menuWindowManager,
                   WindowManager* windowManager, app::GameManager* gameManager, online::INetworkManager* networkManager,
                   online::IFreeSpaceManager* freeSpaceManager, platform::signals::SignalBus& signalBus,
                   save::ISaveManager* saveManager, online::PackManager* packManager,
                   analytics::IGameAnalyticsGroup* gameAnalyticsGroup, app::UpdateManager* updateManager,
                   level::LevelSettingsManager* levelSettingsManager);

    void ActiveButton();
    void DeactiveButton();
    void OnPlayButton();
    // The home page opening changes nothing here.
    void OnHomeTabWindowOpened() {}

    platform::ui::Button* PlayButton() const { return _playButton.Get(); }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    void StartPrevious();

    platform::engine::ObjectRef<platform::ui::Button> _playButton;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    app::GameManager* _gameManager = nullptr;
    platform::signals::SignalBus* _signalBus = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    online::PackManager* _packManager = nullptr;
    LevelStartRoad _road;
    // Cleared on destruction: the explanation's ok presses nothing then.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<platform::engine::CallbackToken> _clicks;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
