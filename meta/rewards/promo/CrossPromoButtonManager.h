#pragma once
// The promotion of another game of the maker: its remote settings
// ("promo_button.json", whose links the remote settings keep to https pages
// of allow-listed hosts), its progress per promotion id in the profile
// ("cross_promo_state_" + id: NotInitialized, NotClicked, RewardReady,
// Finished) and the reward chest the chest window pays once.
//
// Protocol: project-wide single made when its container is built
// (CrossPromoButtonManagerInstaller). Initialize subscribes to
// RemoteSettingsLoadedSignal; at the end of each remote settings pass that
// holds promotion settings they are taken, the state of their id read (a
// first sighting becomes NotClicked, is saved and reported) and
// CrossPromoButtonUpdatedSignal fired. SetState and ClaimReward save and
// announce. ProcessClick opens the invitation window, or the reward chest
// once the page was opened; ProcessAction (its OK) makes a waiting
// promotion RewardReady and opens the page of the source; both report the
// tap when settings are there. Dispose unsubscribes.

#include "ui/windows/store/ICrossPromoActions.h"

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/ui/links/IUrlOpener.h"

#include <functional>
#include <memory>
#include <string>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace online {
class RemoteSettingsManager;
struct RemotePromoSettings;
}  // namespace online
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}
namespace ui {
class WindowManager;
}

namespace meta {

class CrossPromoButtonManager final : public ui::ICrossPromoActions,
                                      public platform::di::IInitializable,
                                      public platform::di::IDisposable {
public:
    using ESource = ui::CrossPromoSource;
    enum class EState : int { NotInitialized = 0, NotClicked = 1, RewardReady = 2, Finished = 3 };
    static constexpr int kDefaultReward = 100;
    // This game's code in the promotion's analytics.
    static constexpr const char* kProjectCode = "QV";

    using Interfaces = platform::di::Interfaces<ui::ICrossPromoActions, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<online::RemoteSettingsManager*, save::ISaveManager&, platform::signals::SignalBus&,
                                        platform::ui::IUrlOpener*, ui::WindowManager*, analytics::IGameAnalyticsGroup*>;
    CrossPromoButtonManager(online::RemoteSettingsManager* remoteSettings, save::ISaveManager& saveManager,
                            platform::signals::SignalBus& signalBus, platform::ui::IUrlOpener* urlOpener,
                            ui::WindowManager* windowManager, analytics::IGameAnalyticsGroup* analytics = nullptr);
    // The record from elsewhere than the remote settings (tests).
    using PromoSource = std::function<std::shared_ptr<const online::RemotePromoSettings>()>;
    CrossPromoButtonManager(PromoSource promo, save::ISaveManager& saveManager, platform::signals::SignalBus& signalBus,
                            platform::ui::IUrlOpener* urlOpener, ui::WindowManager* windowManager,
                            analytics::IGameAnalyticsGroup* analytics = nullptr);
    ~CrossPromoButtonManager() override;

    void Initialize() override;
    void Dispose() override;
    // The end of a remote settings pass.
    void OnSettingsLoaded();

    bool IsInitialized() const { return _state != EState::NotInitialized; }
    bool IsEnabled() const;
    bool IsStoreEnabled() const;
    int GetReward() const;
    // The settings taken at the last pass that held them; nullptr before.
    std::shared_ptr<const online::RemotePromoSettings> GetSettings() const { return _settings; }
    EState GetState() const { return _state; }
    // kProjectCode while enabled, else empty.
    std::string GetProjectForUserProperty() const;
    void SetState(EState state);
    void ClaimReward() { SetState(EState::Finished); }
    void ProcessAction(ESource source) override;
    void ProcessClick(ESource source);
    // The source as analytics names it.
    static std::string SourceName(ESource source);

private:
    PromoSource _promo;
    save::ISaveManager& _saveManager;
    platform::signals::SignalBus& _signalBus;
    platform::ui::IUrlOpener* _urlOpener;
    ui::WindowManager* _windowManager;
    analytics::IGameAnalyticsGroup* _analytics;
    std::shared_ptr<const online::RemotePromoSettings> _settings;
    EState _state = EState::NotInitialized;
    platform::signals::SubscriptionToken _subscription;
};

// The promotion's state was loaded or changed.
struct CrossPromoButtonUpdatedSignal {
    CrossPromoButtonManager::EState State = CrossPromoButtonManager::EState::NotInitialized;
};

}  // namespace meta
