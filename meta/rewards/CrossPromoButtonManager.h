#pragma once
// The cross-promotion manager in its least form: the remote promotion
// record (RemotePromoSettings, whose links the remote settings already keep
// to https pages of allow-listed hosts), the promotion's state in the
// profile ("cross_promo_state_" + its id), and the four operations the
// store's windows and buttons call. A promotion whose reward is ready opens
// nothing yet: the chest window that pays it is not built.

#include "ui/windows/store/ICrossPromoActions.h"

#include "platform/di/Inject.h"
#include "platform/ui/links/IUrlOpener.h"

#include <functional>
#include <memory>
#include <string>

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

class CrossPromoButtonManager final : public ui::ICrossPromoActions {
public:
    using ESource = ui::CrossPromoSource;
    enum class EState : int { NotInitialized = 0, NotClicked = 1, RewardReady = 2, Finished = 3 };
    static constexpr int kDefaultReward = 100;

    using Interfaces = platform::di::Interfaces<ui::ICrossPromoActions>;
    using Inject = platform::di::Inject<online::RemoteSettingsManager*, save::ISaveManager&,
                                        platform::signals::SignalBus&, platform::ui::IUrlOpener*, ui::WindowManager*>;
    CrossPromoButtonManager(online::RemoteSettingsManager* remoteSettings, save::ISaveManager& saveManager,
                            platform::signals::SignalBus& signalBus, platform::ui::IUrlOpener* urlOpener,
                            ui::WindowManager* windowManager);
    // The record from elsewhere than the remote settings (tests).
    using PromoSource = std::function<std::shared_ptr<const online::RemotePromoSettings>()>;
    CrossPromoButtonManager(PromoSource promo, save::ISaveManager& saveManager, platform::signals::SignalBus& signalBus,
                            platform::ui::IUrlOpener* urlOpener, ui::WindowManager* windowManager);

    EState State() const;
    int GetReward() const;
    bool IsEnabled() const;
    bool IsStoreEnabled() const;
    // NotClicked becomes RewardReady; the promoted game's page for the source opens.
    void ProcessAction(ESource source) override;
    void ProcessClick(ESource source);

private:
    std::shared_ptr<const online::RemotePromoSettings> Settings() const;

    PromoSource _promo;
    save::ISaveManager& _saveManager;
    platform::signals::SignalBus& _signalBus;
    platform::ui::IUrlOpener* _urlOpener;
    ui::WindowManager* _windowManager;
};

// The promotion's state was loaded or changed.
struct CrossPromoButtonUpdatedSignal {
    CrossPromoButtonManager::EState State = CrossPromoButtonManager::EState::NotInitialized;
};

}  // namespace meta
