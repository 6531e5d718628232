/*
 * Routes the answers of a rating prompt: each answer button's handler hides the window and tells
 * the rate manager, and a like goes on to the store page and a delayed thank-you dialog. The store
 * and thanks steps are static and take their services as arguments, so RateWindowFakeNative runs
 * the same ones without an instance of this class. Services held as pointers are tested before
 * use, and a missing one drops or shortens its own step while the rest still run.
 */
#include "ui/windows/settings/RateWindow.h"

#include "analytics/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Waits.h"
#include "platform/ui/links/IUrlOpener.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/dialogs/OkDialog.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/settings/IRateManager.h"

namespace ui {

namespace {

// Takes the two services rather than the window, because the prompt may be gone when the wait
// ends. The caller has ruled out a null window manager; the manager still has to be alive once the
// delay is over.
platform::routines::Routine ThankLater(WindowManager* windowManager, core::ILocalizationSystem* localization) {
    co_await platform::routines::WaitForSeconds(RateWindow::kThanksDelay);
    RateWindow::ShowThanksDialog(*windowManager, localization);
}

}  // namespace

std::string RateWindow::StorePageUrl() { return "market://details?id=" + platform::engine::Application::identifier(); }

void RateWindow::OpenStoreAndThank(platform::ui::IUrlOpener* urlOpener, app::AsyncManager* asyncManager,
                                   WindowManager* windowManager, core::ILocalizationSystem* localization) {
    if (urlOpener != nullptr) urlOpener->OpenURL(StorePageUrl());
    // Comes after the store step, so a missing window manager costs only the thanks.
    if (windowManager == nullptr) return;
    if (asyncManager != nullptr) {
        asyncManager->StartRoutine(ThankLater(windowManager, localization));
    } else {
        ShowThanksDialog(*windowManager, localization);
    }
}

void RateWindow::ShowThanksDialog(WindowManager& windowManager, core::ILocalizationSystem* localization) {
    // The texts are looked up before the show.
    auto text = [localization](const char* key) { return localization != nullptr ? localization->_(key) : std::string(key); };
    // Without a localization system both texts are the bare keys, and the dialog is still shown.
    ShowOkDialog(windowManager, text("ui.popup.rate_thanks.header"), text("ui.popup.rate_thanks.text"), false);
}

void RateWindow::Construct(MenuWindowManager& menuWindowManager, IRateManager* rateManager,
                           platform::ui::IUrlOpener* urlOpener, app::AsyncManager* asyncManager) {
    _menu = &menuWindowManager;
    _rateManager = rateManager;
    _urlOpener = urlOpener;
    _asyncManager = asyncManager;
    menuWindowManager.RegisterWindow(*this);
}

void RateWindow::Initialize() {
    BaseWindow::Initialize();
    // Holds pointers to the references, which are resolved in the loop; a button absent from the
    // layout is skipped there.
    const std::pair<platform::engine::ObjectRef<UIButton2022>*, void (RateWindow::*)()> handlers[] = {
        {&_dislikeButton, &RateWindow::OnDislikeClick},
        {&_neverButton, &RateWindow::OnNeverClick},
        {&_likeButton, &RateWindow::OnLikeClick},
    };
    for (const auto& [button, handler] : handlers) {
        if (UIButton2022* target = button->Get()) {
            // The handler is copied into the callback because the table is a local that ends with
            // Initialize.
            _clicks.push_back(target->onClick().Add([this, handler = handler] { (this->*handler)(); }));
        }
    }
}

void RateWindow::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
}

void RateWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    // The first argument is required and must hold exactly WindowParams: at() throws on an empty
    // list and any_cast on another type.
    _currentParam = std::any_cast<WindowParams>(args.at(0));
    // Set both ways, so a button hidden for one showing returns when a later one asks for it.
    if (UIButton2022* never = _neverButton.Get()) never->gameObject().SetActive(_currentParam.IsNeverButtonActive);
}

void RateWindow::OnLikeClick() {
    if (_menu != nullptr) _menu->Hide(*this);
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->RateV3(ERating::Good, EReview::None);
    if (_rateManager != nullptr) _rateManager->Rated();
    OpenStoreAndThank(_urlOpener, _asyncManager, _windowManager, _localizationSystem);
}

void RateWindow::OnNeverClick() {
    if (_menu != nullptr) _menu->Hide(*this);
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->RateV3(ERating::DontAsk, EReview::None);
    // The same call a like makes; the two answers differ in the rating reported and in the store
    // step.
    if (_rateManager != nullptr) _rateManager->Rated();
}

void RateWindow::OnDislikeClick() {
    if (_menu != nullptr) _menu->Hide(*this);
    if (_rateManager != nullptr) _rateManager->Rated();
}

void RateWindow::OnCloseClick() {
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->RateV3(ERating::Close, EReview::None);
    BaseWindow::OnCloseClick();
}

void RateWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_dislikeButton", _dislikeButton);
    fields.Field("_neverButton", _neverButton);
    fields.Field("_likeButton", _likeButton);
}

}  // namespace ui
