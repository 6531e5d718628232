/*
 * Runs the comic strip as one coroutine followed by one music fade. StartComics launches Show,
 * which plays each panel in turn, then starts the fade-out whose completion, OnMusicFadedOut,
 * picks the next game state. Button taps reach the coroutine only through _skipFlag: OnNext raises
 * it and Show checks it. _showCoroutine and _musicFadeOut hold the stage that is still pending, so
 * that OnDestroy can cancel either one. Scene references are looked up again after waits, because
 * their objects may have gone in the meantime.
 */
#include "ui/menu/comics/ComicsSwitcher.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameManager.h"
#include "core/text/ILocalizationSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTweens.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/menu/comics/ComicsFrame.h"

namespace ui {

namespace {

// Changes the alpha alone and keeps the rest of the colour; a null graphic is skipped, so the
// cover and the skip text are optional.
void ComicsSetAlpha(platform::ui::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->SetColor(graphic->color().WithAlpha(alpha));
}

// Starts the fade and returns at once. A caller that needs it finished waits the same number of
// seconds itself.
void ComicsFadeTo(platform::ui::Graphic* graphic, float alpha, float seconds) {
    if (graphic != nullptr) platform::tween::DOFade(*graphic, alpha, seconds);
}

}  // namespace

void ComicsSwitcher::Construct(app::GameManager* gameManager, save::ISaveManager* saveManager,
                               analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                               core::ILocalizationSystem* localizationSystem) {
    _gameManager = gameManager;
    _saveManager = saveManager;
    _gameAnalyticsGroup = gameAnalyticsGroup;
    _localizationSystem = localizationSystem;
    if (platform::ui::Button* button = _nextButton.Get()) _nextClick = button->onClick().Add([this] { OnNext(); });
    if (platform::ui::Text* text = SkipText.Get()) {
        text->SetText("");
        ComicsSetAlpha(text, 0);
    }
}

void ComicsSwitcher::OnNext() {
    platform::ui::Text* text = SkipText.Get();
    // The text doubles as the state: empty means that no tap has come yet. Without a SkipText
    // object there is nothing to reveal, so the first tap already skips.
    if (text != nullptr && text->text().empty()) {
        text->SetText(_localizationSystem != nullptr ? _localizationSystem->_(_skipTextLocalizationKey)
                                                     : _skipTextLocalizationKey);
        ComicsFadeTo(text, 1, 0.5f);
        return;
    }
    // Nothing lowers the flag again, so a skip raised during the opening second still holds when
    // the first panel is reached and ends the show there.
    _skipFlag = true;
}

void ComicsSwitcher::StartComics() {
    // The flag stays set after the show has ended, so a later call does not replay it; IsShowing
    // tells whether it is still running.
    if (_isComicsStarted) return;
    _isComicsStarted = true;
    // Show waits before it clears _showCoroutine, so this assignment cannot overwrite the cleared
    // handle.
    _showCoroutine = platform::routines::StartRoutine(*this, Show());
}

platform::routines::Routine ComicsSwitcher::Show() {
    if (platform::audio::AudioSource* music = Music.Get()) {
        music->Play();
        platform::audio::DOFade(*music, 1, 0.5f).SetTarget(platform::tween::TweenTarget(&gameObject()));
    }
    // The cover starts opaque and stays so for a second while the music, if there is any, fades in
    // over the first half of it.
    ComicsSetAlpha(_fade.Get(), 1);
    co_await platform::routines::WaitForSeconds(1);
    for (const auto& ref : Comics) {
        ComicsFrame* frame = ref.Get();
        if (frame == nullptr) continue;
        // The cover is cleared over FadeTime or at once; in both cases the panel starts playing
        // without waiting for it.
        if (frame->IsNeedFadeIn()) {
            ComicsFadeTo(_fade.Get(), 0, FadeTime);
        } else {
            ComicsSetAlpha(_fade.Get(), 0);
        }
        frame->Play();
        // A panel destroyed meanwhile counts as ended.
        auto playing = [ref, this] {
            const ComicsFrame* shown = ref.Get();
            return shown != nullptr && shown->IsPlaying() && !_skipFlag;
        };
        co_await platform::routines::WaitWhile(playing);
        // The panel stays up until the cover is opaque and is stopped only afterwards. A skip
        // bypasses this fade because its own branch below covers the screen.
        if (!_skipFlag && ref.Get() != nullptr && ref.Get()->IsNeedFadeOut()) {
            ComicsFadeTo(_fade.Get(), 1, FadeTime);
            co_await platform::routines::WaitForSeconds(FadeTime);
        }
        if (ComicsFrame* shown = ref.Get()) shown->Stop();
        // Checked again after the fade-out wait, so a tap during that wait also ends the show here
        // instead of at the next panel.
        if (_skipFlag) {
            ComicsFadeTo(_fade.Get(), 1, FadeTime);
            // With the default FadeTime of 0.6 the text is gone after 0.4 s, before the cover is
            // complete at 0.6 s.
            ComicsFadeTo(SkipText.Get(), 0, FadeTime / 1.5f);
            co_await platform::routines::WaitForSeconds(FadeTime);
            break;
        }
    }
    co_await platform::routines::NextFrame();
    // No wait follows, so the routine gives up its handle here: IsShowing turns false and
    // OnDestroy has only the music fade left to cancel.
    _showCoroutine = {};
    platform::audio::AudioSource* music = Music.Get();
    // Without music no tween would ever complete, so the ending is called directly.
    if (music == nullptr) {
        OnMusicFadedOut();
        co_return;
    }
    // The fade belongs to the switcher: destroyed first, neither the stop nor
    // the state change runs.
    _musicFadeOut = platform::audio::DOFade(*music, 0, 0.3f)
                        .SetTarget(platform::tween::TweenTarget(&gameObject()))
                        .OnComplete([this] { OnMusicFadedOut(); });
}

void ComicsSwitcher::OnMusicFadedOut() {
    // Cleared before the state change, so that an OnDestroy it sets off finds no fade to kill.
    _musicFadeOut = {};
    if (platform::audio::AudioSource* music = Music.Get()) music->Stop();
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    // Without an active profile the first-time branch is passed over and the game goes to Menu.
    if (profile != nullptr && !profile->GetFirstEventLoaded()) {
        if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->FirstInteractionLoaded();
        // Set before Save is requested, so that the saved profile carries the flag and the next
        // show ends in Menu.
        profile->SetFirstEventLoaded();
        _saveManager->Save(false);
        ChangeState(save::GameState::LevelLoading);
        return;
    }
    ChangeState(save::GameState::Menu);
}

void ComicsSwitcher::ChangeState(save::GameState state) {
    // A set changeStateTo replaces the game manager entirely; with neither of them the request is
    // dropped.
    if (changeStateTo) {
        changeStateTo(state);
    } else if (_gameManager != nullptr) {
        _gameManager->ChangeState(state);
    }
}

void ComicsSwitcher::OnDestroy() {
    // The coroutine, the fade's completion and the button listener all use this object, so each is
    // cut off before it goes.
    if (!_showCoroutine.IsEmpty()) platform::routines::StopRoutine(_showCoroutine);
    _showCoroutine = {};
    _musicFadeOut.Kill();
    _musicFadeOut = {};
    _nextClick.Reset();
}

void ComicsSwitcher::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Comics", Comics);
    fields.Field("Music", Music);
    fields.Field("_fade", _fade);
    fields.Field("_nextButton", _nextButton);
    fields.Field("SkipText", SkipText);
    fields.Field("FadeTime", FadeTime);
    fields.Field("_skipTextLocalizationKey", _skipTextLocalizationKey);
}

void ComicsSceneStart::Start() {
    // StartComics ignores repeated calls, so a switcher that is already running is not disturbed.
    if (ComicsSwitcher* switcher = _switcher.Get()) switcher->StartComics();
}

void ComicsSceneStart::DescribeFields(platform::engine::FieldVisitor& fields) { fields.Field("_switcher", _switcher); }

}  // namespace ui
