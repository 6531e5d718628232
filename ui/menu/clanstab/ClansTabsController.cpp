/*
 * Keeps the page's sub-tabs in step with the clan state. Each state picks a button mask and a
 * current tab, and both are passed on to every ClansTab, which does the showing and hiding.
 */
#include "ui/menu/clanstab/ClansTabsController.h"

#include "online/community/ClansSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"
#include "ui/menu/clanstab/ClansTab.h"

namespace ui {

void ClansTabsController::Construct(platform::signals::SignalBus& signalBus, platform::di::All<ClansTab> tabs) {
    _signalBus = &signalBus;
    _tabs = tabs.Get();
    ToggleAll(OutClan);
    // Where the signal isn't declared, the controller stays on the tabs set by Initialize.
    if (_signalBus->IsDeclared<online::ClanUpdatedSignal>()) {
        _clanUpdated = _signalBus->Subscribe<online::ClanUpdatedSignal>(
            [this](const online::ClanUpdatedSignal& signal) { OnClanUpdated(signal.ClansState); });
    }
}

void ClansTabsController::Initialize() { SetCurrentTab(EClanTab::Teams); }

// Called by the container and by OnDestroy, so it has to bear a second call.
void ClansTabsController::Dispose() { _clanUpdated.Reset(); }

// The default OutClan mask is 1 + 2 + 16 = 19, which leaves out Chat (4) and MyTeam (8).
void ClansTabsController::ToggleAll(EClanTab mask) {
    for (ClansTab* tab : _tabs) tab->Toggle(mask);
}

void ClansTabsController::SetCurrentTab(EClanTab tab) {
    // The others hide first: a list shown by its tab is never hidden by a later one.
    for (ClansTab* other : _tabs) {
        if (other->Type != tab) other->Deactive();
    }
    for (ClansTab* current : _tabs) {
        if (current->Type == tab) current->Active();
    }
    _currentTab = tab;
}

void ClansTabsController::OnClanUpdated(online::EClansState state) {
    switch (state) {
        case online::EClansState::None:
        case online::EClansState::Loading:
            // _currentTab isn't changed here, so CurrentTab() still gives the last tab while none
            // is active.
            for (ClansTab* tab : _tabs) tab->Deactive();
            break;
        case online::EClansState::OutClan:
            ToggleAll(OutClan);
            SetCurrentTab(EClanTab::Teams);
            break;
        case online::EClansState::InClan:
            ToggleAll(InClan);
            SetCurrentTab(EClanTab::Chat);
            break;
    }
}

void ClansTabsController::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("OutClan", OutClan);
    fields.Field("InClan", InClan);
}

}  // namespace ui
