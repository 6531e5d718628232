#pragma once
// Switches the clans page's sub-tabs by the player's clan state: outside a
// clan the OutClan buttons show with Teams current, inside one the InClan
// buttons with Chat current; while the state loads (or is none) no sub-tab
// is current and every list is hidden. Exactly the current sub-tab's list
// is shown; SetCurrentTab shows it again also when it already is current.
//
// Protocol: injected with the page's tabs, it shows the OutClan buttons;
// Initialize makes Teams current; ClanUpdatedSignal drives it from then on.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/clanstab/EClanTab.h"

#include <string_view>
#include <vector>

namespace online {
enum class EClansState : std::int32_t;
}
namespace platform::signals {
class SignalBus;
}

namespace ui {

class ClansTab;

class ClansTabsController : public platform::engine::Behaviour,
                            public platform::di::IInitializable,
                            public platform::di::IDisposable {
public:
    static constexpr std::string_view ClassName = "ClansTabsController";
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;

    void Construct(platform::signals::SignalBus& signalBus, platform::di::All<ClansTab> tabs);

    void Initialize() override;
    void Dispose() override;

    void SetCurrentTab(EClanTab tab);
    void OnClanUpdated(online::EClansState state);
    EClanTab CurrentTab() const { return _currentTab; }
    const std::vector<ClansTab*>& Tabs() const { return _tabs; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    // Designer values.
    EClanTab OutClan = EClanTab::Teams | EClanTab::Create | EClanTab::Search;
    EClanTab InClan = EClanTab::Chat | EClanTab::MyTeam | EClanTab::Search;

protected:
    void OnDestroy() override { Dispose(); }

private:
    void ToggleAll(EClanTab mask);

    std::vector<ClansTab*> _tabs;
    platform::signals::SignalBus* _signalBus = nullptr;
    EClanTab _currentTab = EClanTab::Teams;
    platform::signals::SubscriptionToken _clanUpdated;
};

}  // namespace ui
