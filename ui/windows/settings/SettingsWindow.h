#pragma once
// The menu's settings window (registered with the menu window manager), with
// tabs: tab 0 the music and sound switches and the two internet checkboxes,
// tab 2 one log-in toggle per offered social log-in system. Shown with no
// arguments or a WindowParams naming the tab to open; every hide returns the
// strip to its default tab.
//
// Its buttons open the language window (hiding this one), the support FAQ,
// the social pages and the privacy policy (through the link opener), copy
// the version or the player id to the clipboard with the "ui.common.copied"
// toast, restore purchases (editor runs only) and delete the account (editor
// runs and the other store's builds). The version label counts its clicks
// for the window's life: from the 26th on each click switches developer
// mode on in developer builds; in a player's build it only copies.
//
// A toggle click closes the window, covers the screen with the busy window
// and logs the system in or out; the end shows the log-in result window (an
// error's OK reopens this window at tab 2), sets the toggle to the system's
// state and drops the busy window. A deletion asks twice (its yes can be
// pressed after 10.5 s), files a support ticket and, only when the ticket
// was created, logs out, resets the profile into a new "Profile" container
// and announces the reset; the confirmation shows whatever the ticket's
// outcome.

// The container names each service of Construct, so their types are complete here.
#include "analytics/reports/AnalyticsPropertiesHandler.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/bonuses/BonusManager.h"
#include "meta/economy/boosters/BoosterManager.h"
#include "meta/economy/lives/EnergyStorageManager.h"
#include "meta/store/purchases/IPurchaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/backend/records/AuthenticationType.h"
#include "online/packs/IPackCollector.h"
#include "online/remote/IABTestManager.h"
#include "ui/windows/base/BaseWindow.h"

#include <string>
#include <string_view>
#include <vector>

namespace fx {
class AudioSettings;
}
namespace online {
class IHelpshiftSystem;
class ISocialSystem;
struct UrlSettings;
}  // namespace online
namespace platform::ui {
class IClipboard;
class IUrlOpener;
class Text;
}  // namespace platform::ui

namespace ui {

class UICheckbox;
class UIToggle;
class WindowTabsController;

class SettingsWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "SettingsWindow";
    static constexpr int kDevModeClicks = 25;
    static constexpr float kDeleteConfirmTimer = 10.5f;

    struct WindowParams {
        int TabIndex = 0;
    };

    struct ToggleButtonSettings {
        online::AuthenticationType AuthType = online::AuthenticationType::Anonymous;
        platform::engine::ObjectRef<UIToggle> ToggleButton;
        // Filled when the window initialises.
        online::ISocialSystem* SocialSystem = nullptr;
        bool IsValid() const;
    };

    // Whether a toggle of that kind is offered on the platform (the host's
    // platform id) in such a build.
    static bool IsToggleOffered(online::AuthenticationType type, std::string_view platform, bool isEditor,
                                bool isAppStore, bool isGoogle, bool isAmazon);

    // The services it reads and resets; any of them may be missing (a
    // missing one leaves its label empty or its step out).
    struct AccountServices {
        analytics::AnalyticsPropertiesHandler* PropertiesHandler = nullptr;
        online::BackendManager* Backend = nullptr;
        online::INetworkTimeManager* NetworkTime = nullptr;
        meta::IPurchaseManager* Purchases = nullptr;
        online::IPackCollector* PackCollector = nullptr;
        online::IABTestManager* ABTests = nullptr;
        meta::IEnergyManager* Energy = nullptr;
        meta::EnergyStorageManager* EnergyStorage = nullptr;
        meta::BoosterManager* Boosters = nullptr;
        meta::BonusManager* Bonuses = nullptr;
        level::LevelCompletedManager* LevelCompleted = nullptr;
    };

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, fx::AudioSettings* audioSettings,
                   const online::UrlSettings* urlSettings, platform::ui::IClipboard* clipboard,
                   platform::ui::IUrlOpener* urlOpener, online::IHelpshiftSystem* helpshiftSystem,
                   std::vector<online::ISocialSystem*> socialSystems,
                   analytics::AnalyticsPropertiesHandler* propertiesHandler, online::BackendManager* backendManager,
                   online::INetworkTimeManager* networkTimeManager, meta::IPurchaseManager* purchaseManager,
                   online::IPackCollector* packCollector, online::IABTestManager* abTestManager,
                   meta::IEnergyManager* energyManager, meta::EnergyStorageManager* energyStorageManager,
                   meta::BoosterManager* boosterManager, meta::BonusManager* bonusManager,
                   level::LevelCompletedManager* levelCompletedManager);

    void Initialize() override;
    void Dispose() override;

    void OnLanguageClick();
    void OnSupportClick();
    void OnMusicClick();
    void OnSoundClick();
    void OnGameVersionClick();
    void OnUserIdClick();
    void OnRestorePurchasesClick();
    void OnDeleteAccountClick();
    void OnSocialToggleClick(std::size_t recordIndex);

    bool IsToggleButtonSettingsValid() const;
    const std::vector<ToggleButtonSettings>& ToggleButtons() const { return _toggleButtonSettings; }
    int GameVersionClickCounter() const { return _gameVersionClickCounter; }
    // Read by nothing in the window: the pack download progress (-1 while no
    // pack loads) and the unread support messages.
    float PackLoadProgress() const { return -1; }
    int NotificationsCount() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnShowBegin(const std::vector<std::any>& args) override;
    void OnHideComplete() override;

private:
    void OnTabChanged();
    void ShowSwitchFaces();
    void ShowTogglesState(bool warnWithoutSystem);
    void Login(ToggleButtonSettings& record);
    void Logout(ToggleButtonSettings& record);
    void ShowLoginResult(bool isLogin, bool success, online::AuthenticationType type, bool reopenOnOk);
    void AnnounceLoginChange();
    void EndSocialFlow(ToggleButtonSettings& record);
    void Reopen(int tabIndex);
    void CopyToClipboard(const std::string& text);
    void OpenLink(const std::string& url);
    void ShowOkDialog(const std::string& header, const std::string& text);
    void DeleteAccount();
    void ResetAccount();

    MenuWindowManager* _menu = nullptr;
    fx::AudioSettings* _audioSettings = nullptr;
    const online::UrlSettings* _urlSettings = nullptr;
    platform::ui::IClipboard* _clipboard = nullptr;
    platform::ui::IUrlOpener* _urlOpener = nullptr;
    online::IHelpshiftSystem* _helpshift = nullptr;
    std::vector<online::ISocialSystem*> _socialSystems;
    AccountServices _account;

    // Designer fields.
    platform::engine::ObjectRef<WindowTabsController> _windowTabsController;
    platform::engine::ObjectRef<UIButton2022> _languageButton;
    platform::engine::ObjectRef<UIButton2022> _supportButton;
    platform::engine::ObjectRef<UIButton2022> _musicButton;
    platform::engine::ObjectRef<UIButton2022> _soundButton;
    platform::engine::ObjectRef<UIButton2022> _gameVersionButton;
    platform::engine::ObjectRef<UIButton2022> _facebookSocialNetworkButton;
    platform::engine::ObjectRef<UIButton2022> _instagramSocialNetworkButton;
    platform::engine::ObjectRef<UIButton2022> _twitterSocialNetworkButton;
    platform::engine::ObjectRef<UIButton2022> _privacyPolicyButton;
    platform::engine::ObjectRef<UIButton2022> _restorePurchasesButton;
    platform::engine::ObjectRef<UIButton2022> _deleteAccountButton;
    platform::engine::ObjectRef<UIButton2022> _userIdButton;
    platform::engine::ObjectRef<platform::engine::SceneObject> _musicOn;
    platform::engine::ObjectRef<platform::engine::SceneObject> _musicOff;
    platform::engine::ObjectRef<platform::engine::SceneObject> _soundOn;
    platform::engine::ObjectRef<platform::engine::SceneObject> _soundOff;
    platform::engine::ObjectRef<UICheckbox> _mobileInternetCheckbox;
    platform::engine::ObjectRef<UICheckbox> _wifiInternetCheckbox;
    platform::engine::ObjectRef<platform::engine::SceneObject> _packLoadingProgressbarFg;
    platform::engine::ObjectRef<platform::ui::Text> _gameVersionText;
    platform::engine::ObjectRef<platform::ui::Text> _userIdText;
    std::vector<ToggleButtonSettings> _toggleButtonSettings;

    int _gameVersionClickCounter = 0;
    std::vector<platform::engine::CallbackToken> _clicks;
};

}  // namespace ui
