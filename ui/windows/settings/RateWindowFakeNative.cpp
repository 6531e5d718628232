/*
 * Runs a two-panel rating sheet by sliding panels between height 0 and kHiddenHeight. _state names
 * the panel in use: ShowRatePanel and ShowThanksPanel set it, and Hide reads it to know which one
 * to slide away. A star click stores _rating and unlocks submit; submit slides the rate panel off,
 * and the end of that slide decides between the store and the thanks. Show and Hide are replaced
 * so that the completion steps wait for the tweens. Initialize has to collect the star buttons
 * before any star can be drawn.
 */
#include "ui/windows/settings/RateWindowFakeNative.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/text/ILocalizationSystem.h"
#include "devtools/ICheatSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/settings/IRateManager.h"

namespace ui {

void RateWindowFakeNative::Construct(MenuWindowManager& menuWindowManager, IRateManager* rateManager,
                                     platform::ui::IUrlOpener* urlOpener, app::AsyncManager* asyncManager,
                                     devtools::ICheatSystem* cheatSystem) {
    _menu = &menuWindowManager;
    _rateManager = rateManager;
    _urlOpener = urlOpener;
    _asyncManager = asyncManager;
    _cheatSystem = cheatSystem;
    menuWindowManager.RegisterWindow(*this);
    if (_cheatSystem != nullptr) {
        devtools::Cheat cheat;
        cheat.Id = kCheatId;
        cheat.LocalKitId = "ui.windows.dev_menu.cheat.window.fake_native.show";
        // The captured life token is tested before the window is touched, so a call after the
        // window's end does nothing. This way in brings no params: _currentParams keeps those of
        // the last Show, or the default trigger Unknown.
        cheat.Actions.push_back([this, life = Life()](const std::any&) {
            if (!life.expired()) ShowRatePanel();
        });
        _cheatSystem->RegisterCheat(std::move(cheat));
    }
}

// The buttons below the window are injected after it (each makes a fresh
// click event then): they are wired once all are.
void RateWindowFakeNative::Initialize() {
    BaseWindow::Initialize();
    if (UIButton2022* submit = _submitButton.Get()) {
        // Kept for SetSubmitLook, which recolours it; it stays null when the button has no image,
        // and the recolouring is then skipped.
        _submitImage = submit->GetComponent<platform::ui::Image>();
        _clicks.push_back(submit->onClick().Add([this] { OnSubmitClick(); }));
    }
    if (UIButton2022* cancel = _cancelButton.Get()) _clicks.push_back(cancel->onClick().Add([this] { OnCancelClick(); }));
    if (UIButton2022* close = _thanksCloseButton.Get()) {
        _clicks.push_back(close->onClick().Add([this] { OnThanksCloseClick(); }));
    }
    // Starting from an empty list keeps a repeated Initialize from adding the same stars twice.
    _starButtons.clear();
    if (platform::engine::SceneObject* stars = _starsContainer.Get()) {
        for (int i = 0; i < stars->transform().childCount(); ++i) {
            auto* star = stars->transform().GetChild(i).gameObject().GetComponent<UIButton2022>();
            if (star == nullptr) continue;
            // Counts the stars found so far, not the children. If child 0 is a plain decoration
            // and children 1 to 5 are buttons, child 1 gets index 0 and child 5 gets index 4, so
            // ratings still run from 1 to 5.
            const int index = static_cast<int>(_starButtons.size());
            _starButtons.push_back(star);
            _clicks.push_back(star->onClick().Add([this, index] { OnStarClick(index); }));
        }
    }
}

void RateWindowFakeNative::Dispose() {
    BaseWindow::Dispose();
    _clicks.clear();
    // The registry outlives the menu scene: a cheat left behind would call a dead window.
    if (_cheatSystem != nullptr) _cheatSystem->UnregisterCheat(kCheatId);
    // Makes a second Dispose skip the cheat registry.
    _cheatSystem = nullptr;
}

std::string RateWindowFakeNative::Text(const std::string& key) const {
    return _localizationSystem != nullptr ? _localizationSystem->_(key) : key;
}

// Does not call the base version, so OnShowBegin is not run from here; ShowRatePanel ends the show
// through OnShowComplete.
void RateWindowFakeNative::Show(std::vector<std::any> args) {
    if (!args.empty()) {
        // The pointer form of any_cast gives null for another type instead of throwing, so an
        // unsuitable argument leaves the earlier params in place.
        if (const auto* params = std::any_cast<RateWindow::WindowParams>(&args.front())) _currentParams = *params;
    }
    ShowRatePanel();
}

void RateWindowFakeNative::ShowRatePanel() {
    _state = EState::Rate;
    if (platform::ui::Text* cancel = _cancelText.Get()) cancel->SetText(Text(_localKitPreffyx + "not_now"));
    // Locks submit until a star is clicked in this showing, although _rating may still hold an
    // earlier value.
    SetSubmitLook(false);
    platform::ui::RectTransform* rate = _rateTransform.Get();
    // Finishes a slide still running on this panel before the window is switched on. If it were a
    // hide left to end later, its callback would switch the window off again.
    if (rate != nullptr) platform::tween::Complete(rate->transform());
    gameObject().SetActive(true);
    if (platform::ui::RectTransform* thanks = _thxTransform.Get()) thanks->gameObject().SetActive(false);
    // Without a panel there is no tween to wait for, so the show is completed directly.
    if (rate == nullptr) {
        OnShowComplete();
        return;
    }
    rate->gameObject().SetActive(true);
    MovePanel(rate, 0).OnComplete([this] { OnShowComplete(); });
}

void RateWindowFakeNative::SetSubmitLook(bool active) {
    if (UIButton2022* submit = _submitButton.Get()) submit->SetInteractable(active);
    if (_submitImage != nullptr) _submitImage->SetColor(active ? _colorButtonActive : _colorButtonInActive);
    if (platform::ui::Text* caption = _submitText.Get()) {
        caption->SetColor(active ? platform::engine::Color(1, 1, 1, 1) : _colorTextInActive);
    }
}

void RateWindowFakeNative::OnStarClick(int index) {
    // Indices start at 0 and ratings at 1: the third star has index 2, gives rating 3, and
    // ShowStars(3) fills indices 0, 1 and 2.
    _rating = index + 1;
    SetSubmitLook(true);
    // Replaces the "not now" caption once a star is chosen; the next ShowRatePanel puts that one
    // back.
    if (platform::ui::Text* cancel = _cancelText.Get()) cancel->SetText(Text("ui.common.cancel"));
    ShowStars(index + 1);
}

void RateWindowFakeNative::ShowStars(int filled) {
    for (int i = 0; i < static_cast<int>(_starButtons.size()); ++i) {
        if (auto* image = _starButtons[static_cast<std::size_t>(i)]->GetComponent<platform::ui::Image>()) {
            image->SetSprite(i < filled ? _starFilledIcon : _starEmptyIcon);
        }
    }
}

void RateWindowFakeNative::OnSubmitClick() {
    // Good is sent for any number of stars, and the number itself goes along as the last argument:
    // two stars send Good, the trigger and 2.
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->RateV4(ERating::Good, _currentParams.Trigger, _rating);
    // Done before the slide starts, so the mark does not depend on the animation reaching its end.
    if (_rateManager != nullptr) _rateManager->Rated();
    // Runs when the rate panel is down. Emptying the stars changes only their sprites, so _rating
    // is still intact for the test: 5 hides the window and goes to the store, 4 leads to the
    // thanks panel.
    auto next = [this] {
        ShowStars(0);
        if (_rating == 5) {
            if (_menu != nullptr) _menu->Hide(*this);
            RateWindow::OpenStoreAndThank(_urlOpener, _asyncManager, _windowManager, _localizationSystem);
        } else {
            ShowThanksPanel();
        }
    };
    platform::ui::RectTransform* rate = _rateTransform.Get();
    if (rate == nullptr) {
        next();
        return;
    }
    MovePanel(rate, kHiddenHeight).OnComplete(next);
}

void RateWindowFakeNative::ShowThanksPanel() {
    _state = EState::Thanks;
    platform::ui::RectTransform* thanks = _thxTransform.Get();
    // _state is already Thanks here, so a later Hide finds the same null panel and finishes at
    // once.
    if (thanks == nullptr) return;
    thanks->gameObject().SetActive(true);
    MovePanel(thanks, 0);
}

void RateWindowFakeNative::OnCancelClick() {
    if (_menu != nullptr) _menu->Hide(*this);
    // Sends _rating as it stands, which is 0 if no star was ever clicked on this window.
    if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->RateV4(ERating::Close, _currentParams.Trigger, _rating);
}

void RateWindowFakeNative::OnThanksCloseClick() {
    if (_menu != nullptr) _menu->Hide(*this);
}

void RateWindowFakeNative::Hide() {
    // Held back until the slide ends, since switching the object off sooner would cut the movement
    // short.
    auto done = [this] {
        gameObject().SetActive(false);
        OnHideComplete();
    };
    platform::ui::RectTransform* panel = _state == EState::Thanks ? _thxTransform.Get() : _rateTransform.Get();
    // In the Thanks state submit has already emptied the stars.
    if (_state == EState::Rate) ShowStars(0);
    if (panel == nullptr) {
        done();
        return;
    }
    MovePanel(panel, kHiddenHeight).OnComplete(done);
}

// Starts from wherever the panel stands and hands back the tween, so that callers can attach what
// follows. With the defaults a full show goes from -900 to 0 in 0.2 seconds.
platform::tween::Tween RateWindowFakeNative::MovePanel(platform::ui::RectTransform* panel, float height) {
    return platform::tween::DOMoveY(panel->transform(), height, _showHideTime);
}

void RateWindowFakeNative::Localize() {
    // Sets the general caption only; ShowRatePanel overwrites it at the next showing.
    if (platform::ui::Text* cancel = _cancelText.Get()) cancel->SetText(Text("ui.common.cancel"));
}

void RateWindowFakeNative::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_submitButton", _submitButton);
    fields.Field("_submitText", _submitText);
    fields.Field("_cancelButton", _cancelButton);
    fields.Field("_cancelText", _cancelText);
    fields.Field("_starsContainer", _starsContainer);
    fields.Field("_starEmptyIcon", _starEmptyIcon);
    fields.Field("_starFilledIcon", _starFilledIcon);
    fields.Field("_rateTransform", _rateTransform);
    fields.Field("_thxTransform", _thxTransform);
    fields.Field("_thanksCloseButton", _thanksCloseButton);
    fields.Field("_colorButtonActive", _colorButtonActive);
    fields.Field("_colorButtonInActive", _colorButtonInActive);
    fields.Field("_colorTextInActive", _colorTextInActive);
    fields.Field("_showHideTime", _showHideTime);
    fields.Field("_localKitPreffyx", _localKitPreffyx);
}

}  // namespace ui
