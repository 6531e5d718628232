/*
 * Connects the update prompt to the menu manager, its button and the store link. Construct stores
 * the services and registers the window, Initialize subscribes to the button and Dispose lets go
 * of that subscription. The signal bus, analytics group and link opener may be null; each use
 * checks first, so an absent one skips only its own step.
 */
#include "ui/windows/settings/UpdateWindow.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "online/network/NetworkSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/links/IUrlOpener.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/settings/RateWindow.h"

namespace ui {

void UpdateWindow::Construct(MenuWindowManager& menuWindowManager, platform::ui::IUrlOpener* urlOpener) {
    _menu = &menuWindowManager;
    _urlOpener = urlOpener;
    menuWindowManager.RegisterWindow(*this);
}

void UpdateWindow::Initialize() {
    BaseWindow::Initialize();
    if (UIButton2022* button = _updateButton.Get()) _click = button->onClick().Add([this] { OnUpdateClick(); });
}

void UpdateWindow::Dispose() {
    BaseWindow::Dispose();
    // The click handler holds a raw this, so the token it came with is given up here and not kept
    // past disposal.
    _click = {};
}

void UpdateWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    if (_signalBus != nullptr) _signalBus->TryFire(online::NetworkForceCheckSignal{});
    transform().SetAsLastSibling();
}

void UpdateWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    if (_gameAnalyticsGroup != nullptr) {
        _gameAnalyticsGroup->ScreenSpentTime(analytics::EScreenType::Update, ScreenSpentSeconds());
    }
}

void UpdateWindow::OnUpdateClick() {
    // The address comes from RateWindow, so a change there also changes where this button leads.
    // Without an opener the window still hides.
    if (_urlOpener != nullptr) _urlOpener->OpenURL(RateWindow::StorePageUrl());
    if (_menu != nullptr) _menu->Hide(*this);
}

void UpdateWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_updateButton", _updateButton);
}

}  // namespace ui
