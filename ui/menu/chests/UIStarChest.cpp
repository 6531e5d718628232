/*
 * Shows the star count on the chest and plays a newly earned star's arrival as a chain of tween
 * sequences. UpdateState chooses between hiding, a plain count and an arrival; an arrival then
 * runs through StartFlight, Land and EndFlight. The steps share _flights, where they find their
 * entry again by serial number, because other arrivals may add or remove entries in between. The
 * counts n and m are captured at the refresh, so a landing shows the values of its own arrival.
 * The play buttons are disabled when an arrival starts and enabled at its landing or in OnDestroy.
 */
#include "ui/menu/chests/UIStarChest.h"

#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "fx/effects/winstars/FXWinStar.h"
#include "fx/effects/winstars/FXWinStarManager.h"
#include "meta/economy/wallet/StarManager.h"
#include "platform/engine/host/Screen.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/ISaveManager.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/tabs/SubCanvasComponent.h"
#include "ui/windows/level/EnablePlayButtonSignal.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>

namespace ui {

namespace tween = platform::tween;
using platform::engine::Vector3;

void UIStarChest::Construct(meta::StarManager& starManager, platform::signals::SignalBus& signalBus,
                            WindowManager& windowManager, core::ILocalizationSystem* localizationSystem,
                            save::ISaveManager& saveManager, fx::FXWinStarManager* winStarManager,
                            core::LogSystem* logSystem) {
    _starManager = &starManager;
    _signalBus = &signalBus;
    _windowManager = &windowManager;
    _localizationSystem = localizationSystem;
    _saveManager = &saveManager;
    _winStarManager = winStarManager;
    _logSystem = logSystem;
    if (signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _gameStateChanged = signalBus.Subscribe<app::GameStateChangedSignalPtr>(
            [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); });
    }
    // Unlike a game state change, a star update is not held back until Initialize: it refreshes as
    // soon as this subscription exists.
    if (signalBus.IsDeclared<meta::StarsUpdatedSignal>()) {
        _starsUpdated = signalBus.Subscribe<meta::StarsUpdatedSignal>([this](const auto&) { UpdateState(); });
    }
    // Visibility is set here already, so a widget hidden by the stars test does not show while it
    // waits for Initialize. Without a profile it starts visible.
    save::ISaveStorage* profile = saveManager.GetActiveStorage();
    gameObject().SetActive(profile == nullptr || !StarsTest(*profile));
}

bool UIStarChest::StarsTest(const save::ISaveStorage& profile) const {
    // An empty function counts as false, so the profile answers unless SetStarsTestFlag has
    // supplied another source.
    return _starsTestFlag ? _starsTestFlag(profile) : profile.GetIsStarsABTest();
}

void UIStarChest::Start() {
    // The buttons are injected after the widget (their onClick is made then).
    if (_signalBus != nullptr) {
        _parts.Listen(*_signalBus, [this] { OnPopupClick(); }, [this] { OnOpenClick(); }, _popupClick, _openClick);
    }
}

void UIStarChest::Initialize() {
    UpdateState();
    _initialized = true;
}

// The same value serves the display and the explanation popup, so both name the same number of
// stars. Without a star manager, 1 is passed on as the maximum.
std::int32_t UIStarChest::Capacity() const {
    return ChestCapacity(_starManager != nullptr ? _starManager->GetMaxCount() : 1, _logSystem, "UIStarChest");
}

void UIStarChest::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    // State changes before Initialize are dropped, since the first refresh there reads the current
    // state anyway.
    if (!_initialized || !signal) return;
    if (signal->NewGameState == save::GameState::Empty || signal->NewGameState == save::GameState::Menu) UpdateState();
}

void UIStarChest::UpdateState() {
    save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr;
    if (profile != nullptr && StarsTest(*profile)) {
        gameObject().SetActive(false);
        return;
    }
    if (_starManager == nullptr) return;
    const std::int64_t n = _starManager->GetCount();
    const std::int64_t m = Capacity();
    // Stays true until the profile records the first star event, and is carried along to Land,
    // which then knows whether to write that record.
    bool first = true;
    if (profile != nullptr && profile->GetFirstStarEvent()) {
        if (!profile->GetCollectStarEvent()) {
            gameObject().SetActive(true);
            _parts.ShowCount(n, m, true);
            // The test is at least, not equal, so a count above the capacity also counts as full:
            // 12 stars of 10 can be opened. The sound plays again on each refresh of a full chest.
            if (n >= m) {
                _parts.ShowOpenCaption(_localizationSystem);
                PlayChestAvailable();
            }
            return;
        }
        // The first star has been shown before and the profile flags a new arrival, so this falls
        // through to the flight below.
        first = false;
    } else if (n == 0) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    // The arriving star is held back from the count: with n = 3 and m = 20 the chest reads 2 of 20
    // until Land shows 3.
    _parts.ShowCount(n - 1, m, true);
    EnablePlayButtons(false);
    const int serial = ++_nextSerial;
    // The entry is added before the wait begins, so IsFlying is already true during that second
    // and OnDestroy knows the play buttons need enabling.
    _flights.push_back(Flight{serial});
    tween::Tween::Sequence()
        .AppendInterval(1.0f)
        .AppendCallback([this, first, n, m, serial] { StartFlight(first, n, m, serial); })
        .SetTarget(transform());
}

void UIStarChest::StartFlight(bool first, std::int64_t n, std::int64_t m, int serial) {
    auto flight = std::find_if(_flights.begin(), _flights.end(), [serial](const Flight& f) { return f.serial == serial; });
    if (flight == _flights.end()) return;
    const float width = static_cast<float>(platform::engine::Screen::width());
    const float height = static_cast<float>(platform::engine::Screen::height());
    const Vector3 p0{width / 2.0f, height / 2.0f, 0.0f};
    fx::FXWinStar* star = _winStarManager != nullptr ? _winStarManager->SpawnCustom(p0) : nullptr;
    // With no star to fly, the arrival lands at once. Returning without Land would leave the play
    // buttons disabled and the profile flags unwritten.
    if (star == nullptr) {
        Land(first, n, m, serial);
        return;
    }
    flight->star = star;
    const Vector3 w = transform().position();
    const float h = height;
    // The path rises to the right first and then arcs over to the chest. On a 1920 by 1080 screen
    // p0 is (960, 540) and p1 is (1095, 810); with the chest at (200, 100), p2 is (580, 590).
    const Vector3 p1 = p0 + Vector3{h / 8.0f, h / 4.0f, 0.0f};
    const Vector3 p2 = (p0 + w) * 0.5f + Vector3{0.0f, h / 4.0f, 0.0f};
    platform::engine::Transform& starTransform = star->transform();
    // The scale steps take 0 + 0.6 + 0.6 = 1.2 s, and the path, inserted at 0.2 s and lasting 1 s,
    // also ends at 1.2 s. The star thus reaches the chest just as it is back at scale 1; change
    // one timing and the other has to follow.
    tween::Tween::Sequence()
        .Append(tween::DOScale(starTransform, 0.5f, 0.0f))
        .Append(tween::DOScale(starTransform, 3.0f, 0.6f))
        .Append(tween::DOScale(starTransform, 1.0f, 0.6f))
        .Insert(0.2f, tween::DOPath(starTransform, {p1, p2, w}, 1.0f, tween::PathType::CatmullRom, 10))
        .OnComplete([this, first, n, m, serial] { Land(first, n, m, serial); })
        .SetTarget(transform());
}

void UIStarChest::Land(bool first, std::int64_t n, std::int64_t m, int serial) {
    if (save::ISaveStorage* profile = _saveManager != nullptr ? _saveManager->GetActiveStorage() : nullptr) {
        // The arrival flag is cleared at the landing, not at the start of the flight, so an
        // arrival that was cut short is still pending in the profile.
        profile->SetCollectStarEvent(false);
        if (first) profile->SetFirstStarEvent();
    }
    auto flight = std::find_if(_flights.begin(), _flights.end(), [serial](const Flight& f) { return f.serial == serial; });
    if (flight != _flights.end()) {
        if (flight->star != nullptr && _winStarManager != nullptr) _winStarManager->CustomDespawn(flight->star);
        // Cleared after the despawn so that OnDestroy, which may come during the landing, does not
        // hand the same star back twice.
        flight->star = nullptr;
        flight->landed = true;
    }
    platform::engine::Transform* close = _parts.Close.Get() != nullptr ? &_parts.Close.Get()->transform() : nullptr;
    // The count and the buttons are updated in the sequence's first step, ahead of the shake. The
    // flight entry stays until the sequence completes, so a widget destroyed before this step runs
    // still enables the buttons from OnDestroy.
    auto landing = tween::Tween::Sequence().AppendCallback([this, n, m] {
        gameObject().SetActive(true);
        _parts.ShowCount(n, m, true);
        EnablePlayButtons(true);
        if (n >= m) {
            _parts.ShowOpenCaption(_localizationSystem);
            PlayChestAvailable();
        }
    });
    // Without a closed-chest object the shake is left out, and the sequence still completes and
    // ends the flight.
    if (close != nullptr) landing.Append(tween::DOPunchRotation(*close, Vector3{0.0f, 0.0f, 10.0f}, 1.0f, 10, 1.0f));
    landing.OnComplete([this, serial] { EndFlight(serial); }).SetTarget(transform());
}

void UIStarChest::EndFlight(int serial) {
    // Removes just this arrival; overlapping ones keep their entries, and IsFlying turns false
    // when the last has gone.
    std::erase_if(_flights, [serial](const Flight& f) { return f.serial == serial; });
}

void UIStarChest::EnablePlayButtons(bool flag) {
    if (_signalBus != nullptr) _signalBus->TryFire(EnablePlayButtonSignal{flag});
}

void UIStarChest::PlayChestAvailable() {
    if (_signalBus == nullptr) return;
    fx::UIAudioPlaySignal sound;
    sound.AudioClip = fx::AudioUIHandler::EUIAudioClip::ChestAviable;
    _signalBus->TryFire(sound);
}

void UIStarChest::OnPopupClick() {
    ShowChestExplanation(_windowManager, _localizationSystem, "ui.popup.star_chest.header",
                         "ui.popup.star_chest.text", std::to_string(Capacity()));
}

void UIStarChest::OnOpenClick() {
    if (UIButton2022* open = _parts.OpenButton.Get()) {
        // Completing the button's tween first brings it to its end state, so it is not left
        // halfway through an animation when shown again.
        tween::Complete(open->transform());
        open->gameObject().SetActive(false);
    }
}

// Scale and anchored position are saved before the move and written back after it, because
// reparenting can change these local values. Each lift has to be followed by ResetObject before
// the next, since a second one would overwrite the saved parent.
void UIStarChest::SetParent(platform::engine::SceneObject* parent) {
    _tutorialParent = gameObject().parent();
    _tutorialScale = transform().localScale();
    if (auto* rect = GetRectTransform()) _tutorialPosition = rect->anchoredPosition();
    gameObject().SetParent(parent, true);
    transform().SetLocalScale(_tutorialScale);
    if (auto* rect = GetRectTransform()) rect->SetAnchoredPosition(_tutorialPosition);
}

// Needs a SetParent before it, as the saved parent is null until then. The refresh comes last, so
// it works on the widget back in its own place.
void UIStarChest::ResetObject() {
    gameObject().SetParent(_tutorialParent, true);
    transform().SetLocalScale(_tutorialScale);
    if (auto* rect = GetRectTransform()) rect->SetAnchoredPosition(_tutorialPosition);
    UpdateState();
}

platform::ui::RectTransform* UIStarChest::GetRectTransform() {
    return gameObject().GetComponent<platform::ui::RectTransform>();
}

void UIStarChest::MoveToTop(platform::engine::SceneObject* levelChest) {
    if (levelChest == nullptr) return;
    gameObject().SetSiblingIndex(levelChest->GetSiblingIndex() + 1);
}

void UIStarChest::OnDestroy() {
    // The widget's sequences stop with it; what they would have ended ends here.
    bool waiting = false;
    for (Flight& flight : _flights) {
        if (flight.star != nullptr && _winStarManager != nullptr) _winStarManager->CustomDespawn(flight.star);
        flight.star = nullptr;
        waiting = true;
    }
    _flights.clear();
    // Sent once however many arrivals were pending, and not at all when there were none, so a
    // plain teardown does not touch the play buttons.
    if (waiting) EnablePlayButtons(true);
    _gameStateChanged = {};
    _starsUpdated = {};
    _popupClick.Reset();
    _openClick.Reset();
}

void UIStarChest::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    _parts.Describe(fields);
}

void UIStarChestInstaller::InstallBindings() {
    BindSubCanvasComponent<UIStarChest>(Container(), "Safe/StarChest", "UIStarChestInstaller");
}

}  // namespace ui
