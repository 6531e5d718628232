/*
 * Drives one booster slot of the briefing: it works out which state the booster is in, draws that
 * state and reacts to taps. Reinitialize stores its arguments and picks the state, and SetState
 * does the drawing. The selection itself lives in IBriefingBoosterManager, so code that changes it
 * updates the manager and then calls SetState. A count change, or the end of an infinity period
 * seen by Tick, replays the stored arguments through Reinitialize, so Reinitialize must have run
 * with a booster before those paths do anything.
 */
#include "ui/windows/level/BriefingBoosterSlot.h"

#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "core/text/FormatHelper.h"
#include "meta/economy/IBoosterManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/NeighbourSignals.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/level/BonusBoosterWindow.h"
#include "ui/windows/level/BriefingWindow.h"
#include "ui/windows/level/IBriefingBoosterManager.h"
#include "ui/windows/base/RefActive.h"

#include <algorithm>
#include <chrono>

// EnumToString takes from here the state names that SetBackground writes to the log.
CORE_ENUM_MEMBERS(ui::EBriefingBoosterSlotState, Locked, Buy, NotSelected, Selected, Infinity)

namespace ui {

namespace {

using SlotState = EBriefingBoosterSlotState;

}  // namespace

void DescribeFields(platform::engine::FieldVisitor& fields, BriefingBoosterSlot::SlotStateParams& params) {
    fields.Field("State", params.State);
    fields.Field("Sprite", params.Sprite);
}

void BriefingBoosterSlot::Construct(platform::signals::SignalBus& signalBus, WindowManager& windowManager,
                                    core::ILocalizationSystem* localizationSystem, IBriefingBoosterManager& boosters,
                                    core::LogSystem* logSystem) {
    _signalBus = &signalBus;
    _windowManager = &windowManager;
    _localizationSystem = localizationSystem;
    _boosters = &boosters;
    _logSystem = logSystem;
    _canUndoSelection = true;
}

void BriefingBoosterSlot::Initialize() {
    if (UIButton2022* button = _button.Get()) _click = button->onClick().Add([this] { OnButtonClick(); });
    // A context that doesn't declare the signal still gets a working slot; it just won't refresh
    // by itself when a count changes.
    if (_signalBus != nullptr && _signalBus->IsDeclared<save::BoosterCountChangedSignal>()) {
        _countChanged = _signalBus->Subscribe<save::BoosterCountChangedSignal>(
            [this](const save::BoosterCountChangedSignal&) { OnBoosterCountChanged(); });
    }
}

void BriefingBoosterSlot::Dispose() {
    _click = {};
    _countChanged.Reset();
}

// Without a booster this gives None, and Count gives 0, so both can be called on an empty slot.
core::BoosterType BriefingBoosterSlot::Type() const {
    return _booster != nullptr ? _booster->BalanceSettings().Type : core::BoosterType::None;
}

int BriefingBoosterSlot::Count() const { return _booster != nullptr ? _booster->Settings().CountBooster : 0; }

void BriefingBoosterSlot::Reinitialize(int currentLevel, save::ELevelType levelType, const meta::IBooster* booster,
                                       bool isLocked, bool isAdvice) {
    _currentLevel = currentLevel;
    _levelType = levelType;
    // Kept as a plain pointer and read again on later signals, ticks and taps, so the booster must
    // stay alive as long as the slot refers to it.
    _booster = booster;
    // A missing booster counts as locked, and the test below relies on that: _isLocked
    // short-circuits before booster is dereferenced.
    _isLocked = isLocked || booster == nullptr;
    _isAdvice = isAdvice;
    SlotState state = SlotState::NotSelected;
    // The order is the priority. With UnlockLevel 10, level 9 gives Locked whatever the stock. At
    // level 10 with nothing in stock, a running infinity wins on a Current or Random level, then
    // an existing selection, and only then does the slot offer Buy. On other level types infinity
    // is passed over.
    if (_isLocked || currentLevel < booster->BalanceSettings().UnlockLevel) {
        state = SlotState::Locked;
    } else if (_boosters->IsInfinity(Type()) &&
               (levelType == save::ELevelType::Current || levelType == save::ELevelType::Random)) {
        state = SlotState::Infinity;
    } else if (_boosters->IsSelected(Type())) {
        state = SlotState::Selected;
    } else if (Count() < 1) {
        state = SlotState::Buy;
    }
    SetState(state, true);
}

// The signal's content isn't looked at: any booster's change makes the slot work out its state
// again from the stored arguments.
void BriefingBoosterSlot::OnBoosterCountChanged() {
    if (_booster == nullptr) return;
    Reinitialize(_currentLevel, _levelType, _booster, _isLocked, _isAdvice);
}

// Draws the state and remembers it, without touching the manager's selection. With canUndo false,
// OnButtonClick ignores taps until a later SetState call passes true.
void BriefingBoosterSlot::SetState(EBriefingBoosterSlotState state, bool canUndo) {
    _canUndoSelection = canUndo;
    _currentState = state;
    SetBackground(_slotBackground.Get(), _slotBackgrounds, state, "slot");

    const bool locked = state == SlotState::Locked;
    SetActive(_boosterIcon, !locked);
    if (!locked) {
        if (auto* icon = _boosterIcon.Get()) icon->SetSprite(_boosters->BriefingIcon(Type()));
    }
    SetActive(_countImage, !locked);
    if (!locked) SetBackground(_countImage.Get(), _countBackgrounds, state, "count");
    if (!locked) {
        // The number appears only for an unselected booster in stock; the other unlocked states
        // rely on the count background alone.
        SetActive(_countValue, state == SlotState::NotSelected);
        if (state == SlotState::NotSelected) {
            if (auto* count = _countValue.Get()) count->SetText(CountText());
        }
    }
    SetActive(_adviceContent, _isAdvice && (state == SlotState::Buy || state == SlotState::NotSelected));
    SetActive(_timerContent, state == SlotState::Infinity);
    // Kept last because Tick may find the infinity already over and come back into SetState with
    // another state. Drawing done after it would overwrite the newer state with this one.
    if (state == SlotState::Infinity) Tick();
}

std::string BriefingBoosterSlot::CountText() const {
    const int count = Count();
    // The label stops at two digits: 99 shows as "99", 100 and above as "99+".
    return count >= 100 ? "99+" : std::to_string(count);
}

// Uses the first entry for the state. A missing entry or an empty sprite is logged and the image
// cleared, so the background of the previous state doesn't linger. The what argument only names
// the list in the log.
void BriefingBoosterSlot::SetBackground(platform::ui::Image* image, const std::vector<SlotStateParams>& list,
                                        EBriefingBoosterSlotState state, const char* what) {
    if (image == nullptr) return;
    auto entry = std::find_if(list.begin(), list.end(), [state](const SlotStateParams& p) { return p.State == state; });
    if (entry == list.end() || entry->Sprite.empty()) {
        if (_logSystem != nullptr) {
            _logSystem->LogError(std::string("[BriefingBoosterSlot] Empty background for ") + what + " state " +
                                 core::EnumToString(state));
        }
        image->SetSprite({});
        return;
    }
    image->SetSprite(entry->Sprite);
}

void BriefingBoosterSlot::Select(bool canUndo) {
    _boosters->SetSelected(Type(), true);
    SetState(SlotState::Selected, canUndo);
}

void BriefingBoosterSlot::SetAdvice(bool isAdvice) {
    _isAdvice = isAdvice;
    // In other states the flag is just stored; SetState applies it when the slot next becomes Buy
    // or NotSelected.
    if (_currentState == SlotState::Buy || _currentState == SlotState::NotSelected) SetActive(_adviceContent, isAdvice);
}

void BriefingBoosterSlot::OnButtonClick() {
    if (!_canUndoSelection || _booster == nullptr) return;
    switch (_currentState) {
        case SlotState::Selected:
            // A booster can't be taken off on the very level that unlocks it: with UnlockLevel 10
            // a tap does nothing at level 10, but deselects at level 11.
            if (_currentLevel == _booster->BalanceSettings().UnlockLevel) return;
            _boosters->SetSelected(Type(), false);
            SetState(SlotState::NotSelected, true);
            break;
        case SlotState::NotSelected:
            _boosters->SetSelected(Type(), true);
            SetState(SlotState::Selected, true);
            break;
        case SlotState::Buy: {
            // The briefing makes way for the offer, and BonusBoosterWindow shows it again after a
            // purchase or a close.
            if (_windowManager->IsShowingWindow<BriefingWindow>()) _windowManager->Hide<BriefingWindow>();
            BonusBoosterWindow::WindowParams params;
            // WindowParams describes a bonus by default, so this has to be cleared for BoosterType
            // to be used. Count stays 0 because Buy shows the pack size.
            params.IsBonus = false;
            params.WindowState = BonusBoosterWindow::WindowState::Buy;
            params.BoosterType = Type();
            _windowManager->Show<BonusBoosterWindow>({params});
            break;
        }
        case SlotState::Locked:
        case SlotState::Infinity:
            break;
    }
}

// Refreshes the countdown and also notices its end. Reinitialize then chooses again, for instance
// NotSelected with 3 in stock or Buy with none, provided the booster isn't selected.
void BriefingBoosterSlot::Tick() {
    if (_booster == nullptr || _currentState != SlotState::Infinity) return;
    if (!_boosters->IsInfinity(Type())) {
        OnBoosterCountChanged();
        return;
    }
    if (auto* time = _timeValue.Get(); time != nullptr && _localizationSystem != nullptr) {
        // The remaining time is read as seconds and converted to the TimeSpan the formatter takes.
        const auto left = std::chrono::duration_cast<core::TimeSpan>(
            std::chrono::duration<double>(_boosters->InfinityTime(Type())));
        time->SetText(core::FormatHelper::FormatGenericCountDown(*_localizationSystem, left));
    }
}

// Checks that the list has entries and that their sprites are set, not that all states are
// covered; a state left out shows up in SetBackground's log when it is drawn.
bool BriefingBoosterSlot::IsSlotBgValid(const std::vector<SlotStateParams>& list) {
    return !list.empty() &&
           std::all_of(list.begin(), list.end(), [](const SlotStateParams& p) { return !p.Sprite.empty(); });
}

void BriefingBoosterSlot::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_boosterIcon", _boosterIcon);
    fields.Field("_countImage", _countImage);
    fields.Field("_countValue", _countValue);
    fields.Field("_adviceContent", _adviceContent);
    fields.Field("_timerContent", _timerContent);
    fields.Field("_timeValue", _timeValue);
    fields.Field("_button", _button);
    fields.Field("_slotBackground", _slotBackground);
    fields.Field("_slotBackgrounds", _slotBackgrounds);
    fields.Field("_countBackgrounds", _countBackgrounds);
}

}  // namespace ui
