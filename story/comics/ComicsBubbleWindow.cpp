/*
 * Carries one bubble from Show to Hide, keeping its parameters in _params so that Hide can run the
 * caller's callback. A declined show also ends in Hide, so a caller waiting on the callback is
 * released either way. The next button closes through the window manager, while the close button
 * first stores the skip flag in the active profile, which IsDeclined reads on later shows.
 */
#include "story/comics/ComicsBubbleWindow.h"

#include "app/flow/IGameStateSource.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "story/comics/ComicsBubbleItem.h"
#include "story/comics/ComicsSignals.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/managers/GameWindowManager.h"

#include <any>

namespace story {

void ComicsBubbleWindow::Construct(app::IGameStateSource& gameManager, ui::GameWindowManager& windowManager) {
    _gameManager = &gameManager;
    _levelWindowManager = &windowManager;
    _bubbleItems = gameObject().GetComponentsInChildren<ComicsBubbleItem>(true);
    // Keeps every bubble off until a Show picks the matching one.
    for (ComicsBubbleItem* item : _bubbleItems) item->gameObject().SetActive(false);
    windowManager.RegisterWindow(*this);
}

void ComicsBubbleWindow::Initialize() {
    BaseWindow::Initialize();
    if (auto* next = _nextButton.Get()) _nextClick = next->onClick().Add([this] { OnNextClick(); });
}

void ComicsBubbleWindow::Dispose() {
    // The handler captures this, so it is dropped before the window is torn down.
    _nextClick.Reset();
    BaseWindow::Dispose();
}

bool ComicsBubbleWindow::IsDeclined() const {
    // Without a state source the level counts as in play, and only the skip flag can decline the
    // show.
    const save::GameState state = _gameManager != nullptr ? _gameManager->GetCurrentState() : save::GameState::Gameplay;
    if (state == save::GameState::Victory || state == save::GameState::GameOver) return true;
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    return profile != nullptr && profile->IsSkipComics();
}

void ComicsBubbleWindow::Show(std::vector<std::any> args) {
    OnShowBegin(args);
    // Starts from defaults, so nothing of the previous bubble remains. The pointer form of
    // any_cast gives null for another type instead of throwing, which leaves an empty id, no
    // callback and UpRight.
    _params = {};
    if (!args.empty()) {
        if (const auto* params = std::any_cast<WindowParams>(&args[0])) _params = *params;
    }
    _openTime = platform::engine::Time::realtimeSinceStartup();
    // Tested after the parameters are read, because Hide has to call the callback that came with
    // this very show.
    if (IsDeclined()) {
        Hide();
        return;
    }
    gameObject().SetActive(true);
    if (_signalBus != nullptr) {
        _signalBus->TryFire(ui::WindowShowSignal{this, _isBlurOnShow, _isHideMenuUIOnShow, _isHideGamePlayUIOnShow});
        _signalBus->TryFire(ComicsOpenSignal{});
    }
    for (ComicsBubbleItem* item : _bubbleItems) {
        // Items sharing an Align would all show; if none matches, the window opens without a
        // bubble.
        if (item->Align == _params.Align) {
            item->Show(_params.Position, _params.Id, _params.Skin);
        } else {
            item->Hide();
        }
    }
    transform().SetAsLastSibling();
}

void ComicsBubbleWindow::Hide() {
    OnHideBegin();
    gameObject().SetActive(false);
    for (ComicsBubbleItem* item : _bubbleItems) item->Hide();
    OnHideComplete();
    if (_signalBus != nullptr) _signalBus->TryFire(ComicsCloseSignal{});
    // Last, and once: the callback may open the next bubble.
    auto callback = std::move(_params.Callback);
    // A moved-from std::function has an unspecified value, so it is emptied by hand to keep a
    // second Hide from calling it again. The call uses the local copy, which a Show made inside
    // the callback cannot overwrite.
    _params.Callback = nullptr;
    if (callback) callback();
}

bool ComicsBubbleWindow::TapGuardPassed() const {
    // The comparison is strict: for a bubble opened at 10.0 s, a tap at 10.5 s is ignored and one
    // at 10.8 s counts.
    return platform::engine::Time::realtimeSinceStartup() - _openTime > kTapGuardSeconds;
}

void ComicsBubbleWindow::OnNextClick() {
    if (!TapGuardPassed() || !IsShowing()) return;
    if (_levelWindowManager != nullptr) _levelWindowManager->Hide(*this);
}

void ComicsBubbleWindow::SetSkipComics() {
    if (save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr) {
        profile->SetSkipComics(true);
    }
}

void ComicsBubbleWindow::OnCloseClick() {
    if (!TapGuardPassed() || !IsShowing()) return;
    // The flag goes in before closing, so a bubble opened as a result of the close is already
    // declined.
    SetSkipComics();
    BaseWindow::OnCloseClick();
}

void ComicsBubbleWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_nextButton", _nextButton);
}

}  // namespace story
