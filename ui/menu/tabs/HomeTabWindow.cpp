/*
 * Drives the home page of the pager and a plain placeholder page. Both take input while shown and
 * finish tweens still running on their canvas group when shown or hidden. The home page also
 * starts its widgets on the first show and schedules its announcement as a delayed call tied to
 * its own object. Its widget getters go through the container that Construct stores, so they need
 * injection to have happened.
 */
#include "ui/menu/tabs/HomeTabWindow.h"

#include "core/text/ILocalizationSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/MailButton.h"
#include "ui/menu/buttons/UIPlayButton.h"
#include "ui/menu/chests/UIAdChest.h"
#include "ui/menu/chests/UiDailyRewardChest.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

namespace ui {

namespace tween = platform::tween;

void HomeTabWindow::Construct(platform::di::DiContainer& container) { _container = &container; }

UIAdChest& HomeTabWindow::GetAdChest() { return _container->Resolve<UIAdChest>(); }

UIPlayButton& HomeTabWindow::GetPlayButton() { return _container->Resolve<UIPlayButton>(); }

void HomeTabWindow::Show(std::vector<std::any>) {
    SetTakesInput(true);
    if (!_shownOnce) {
        // Set before the work below, so a Show called again from within it cannot start the
        // widgets twice.
        _shownOnce = true;
        if (MailButton* mail = _mailButton.Get()) mail->Initialize();
        // The daily chest starts with the page's first show and offers its
        // tutorial right after it (the tutorial turns the pager to this page,
        // which must not happen inside the page's own show).
        if (auto* daily = gameObject().GetComponentInChildren<UiDailyRewardChest>(true)) {
            daily->Initialize();
            // The chest may be destroyed before the delayed call runs, so the call checks this
            // reference first.
            platform::engine::ObjectRef<UiDailyRewardChest> chest(daily);
            tween::Tween::DelayedCall(0.0f, [chest] {
                if (UiDailyRewardChest* alive = chest.Get()) alive->ShowTutorial();
            }).SetTarget(gameObject());
        }
    }
    if (_canvasGroup != nullptr) tween::Complete(_canvasGroup);
    // Bound to the page: it does not run once the menu has gone.
    platform::signals::SignalBus* bus = _signalBus;
    // Without a bus the page is shown but not announced. This return skips whatever follows it, so
    // steps that do not need the bus belong above.
    if (bus == nullptr) return;
    // Each show schedules its own call and none cancels an earlier one: two shows within 0.2 s
    // announce the page twice.
    tween::Tween::DelayedCall(kAnnounceDelaySeconds, [bus] {
        bus->TryFire(TabWindowOpenedSignal{ETabType::Home});
    }).SetTarget(gameObject());
}

void HomeTabWindow::Hide() {
    if (_canvasGroup != nullptr) tween::Complete(_canvasGroup);
    SetTakesInput(false);
}

void HomeTabWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    TabWindow::DescribeFields(fields);
    fields.Field("_mailButton", _mailButton);
}

// The header gets its text here because Show does not set it.
void ComingSoonTabWindow::Construct() { Localize(); }

void ComingSoonTabWindow::Show(std::vector<std::any>) {
    SetTakesInput(true);
    if (_canvasGroup != nullptr) tween::Complete(_canvasGroup);
}

void ComingSoonTabWindow::Hide() {
    if (_canvasGroup != nullptr) tween::Complete(_canvasGroup);
    SetTakesInput(false);
}

void ComingSoonTabWindow::Localize() {
    platform::ui::Text* header = _headerText.Get();
    // If the header or the localization system is missing, the present text stays.
    if (header != nullptr && _localizationSystem != nullptr) {
        header->SetText(_localizationSystem->_("ui.tabs.comingsoon.after_200"));
    }
}

void ComingSoonTabWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    // The base goes first so that the inherited fields are visited as well.
    TabWindow::DescribeFields(fields);
    fields.Field("_headerText", _headerText);
}

}  // namespace ui
