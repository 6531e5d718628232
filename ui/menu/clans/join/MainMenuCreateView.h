#pragma once
// The clan window's founding form for a player without a clan: name,
// description, open or closed, minimum level and the price in coins.
//
// Protocol: the container injects (Construct), initialises and disposes it;
// destruction disposes it again (harmless). Initialize refreshes the form,
// adds the name and level filters and the create button's click, and
// follows LevelSettingsUpdatedSignal; the clan window calls RefreshLayout
// each time it begins to show. A click checks the name length and the coins
// (a toast each), asks for a name first when the player never chose one (the
// name window's end founds the clan whether a name was set or not), then
// asks the clan service. The coins are taken only once the backend confirmed
// the clan, also when the form is gone by then. The create button takes no
// clicks from the click until the request ends.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class GameManager;
class LocalizationSystem;
}  // namespace app
namespace core {
class LogSystem;
}
namespace meta {
class ICoinManager;
class IEconomicSystem;
}  // namespace meta
namespace online {
class ClansManager;
class ProfileManager;
}  // namespace online
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class InputField;
class Text;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class MenuWindowManager;
class UIButton2022;
class UIButtonMultiState;
class WindowManager;

class MainMenuCreateView : public platform::engine::Behaviour,
                           public platform::di::IInitializable,
                           public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "MainMenuCreateView";
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;

    void Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem, app::GameManager& gameManager,
                   WindowManager& windowManager, MenuWindowManager& menuWindowManager,
                   online::ClansManager& clansManager, app::LocalizationSystem* localizationSystem,
                   meta::ICoinManager& coinManager, meta::IEconomicSystem& economicSystem,
                   online::ProfileManager& profileManager, save::ISaveManager& saveManager,
                   analytics::IGameAnalyticsGroup* gameAnalytics);

    void Initialize() override;
    void Dispose() override;

    void RefreshLayout();
    void UpdatePlayerLevel();
    void OnCreateClick();
    void CreateTeam();
    char32_t OnValidateTeamName(const std::string& text, int charIndex, char32_t addedChar);
    char32_t OnValidatePlayerLevel(const std::string& text, int charIndex, char32_t addedChar);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    std::int32_t CreatePrice() const;
    void SetCreateInteractable(bool interactable);
    void Toast(const std::string& key);
    void PlayCancel();

    platform::engine::ObjectRef<platform::ui::InputField> _teamNameInputField;
    platform::engine::ObjectRef<platform::ui::InputField> _teamDescriptionInputField;
    platform::engine::ObjectRef<UIButtonMultiState> _teamType;
    platform::engine::ObjectRef<platform::ui::InputField> _playerLevelInputField;
    platform::engine::ObjectRef<platform::ui::Text> _createPrice;
    platform::engine::ObjectRef<UIButton2022> _createButton;

    platform::signals::SignalBus* _signalBus = nullptr;
    core::LogSystem* _logSystem = nullptr;
    app::GameManager* _gameManager = nullptr;
    WindowManager* _windowManager = nullptr;
    MenuWindowManager* _menuWindowManager = nullptr;
    online::ClansManager* _clansManager = nullptr;
    app::LocalizationSystem* _localizationSystem = nullptr;
    meta::ICoinManager* _coinManager = nullptr;
    meta::IEconomicSystem* _economicSystem = nullptr;
    online::ProfileManager* _profileManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    analytics::IGameAnalyticsGroup* _gameAnalytics = nullptr;

    platform::engine::CallbackToken _createClick;
    int _nameFilter = 0;
    int _levelFilter = 0;
    platform::signals::SubscriptionToken _levelSettingsUpdated;
    // Answers that come after the view is gone touch no part of it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ui
