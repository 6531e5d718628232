/*
 * Runs the clan search from the typed text to the listed entries. OnFindClick checks the length,
 * numbers the request and asks the clans manager; an answer that is still current starts
 * FillRoutine, which reuses, returns or spawns entries in _items. The counter _search guards
 * against outdated answers and the weak pointer to _alive against answers after Dispose. Since a
 * fill, a reset and a new answer all change _items, the running fill is stopped before either of
 * the others touches it.
 */
#include "ui/menu/clanstab/SearchList.h"

#include "app/async/AsyncManager.h"
#include "app/text/LocalizationChangedSignal.h"
#include "core/logging/LogSystem.h"
#include "ui/menu/clanstab/ClansTabLanguage.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "online/community/ClansManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/promise/ErrorText.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/clanstab/TeamInfoLoadedSignal.h"
#include "ui/menu/tabs/LoadingIcon.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/social/NameCharacterFilter.h"
#include "ui/windows/social/SetNameWindow.h"

#include <exception>
#include <utility>

namespace ui {

using online::TeamDescription;

// The signal bus comes from the base class and is used unchecked, so the base must be injected
// first. Each button or input that is not set is skipped, and the search works without its
// callback.
void SearchList::Construct(app::AsyncManager& asyncManager, TeamItem::SearchPool& pool, WindowManager* windowManager) {
    _asyncManager = &asyncManager;
    _pool = &pool;
    _windowManager = windowManager;
    if (_signalBus->IsDeclared<app::LocalizationChangedSignal>()) {
        _localized = _signalBus->Subscribe<app::LocalizationChangedSignal>(
            [this](const app::LocalizationChangedSignal&) { Localize(); });
    }
    if (_signalBus->IsDeclared<TeamInfoLoadedSignal>()) {
        _loaded = _signalBus->Subscribe<TeamInfoLoadedSignal>(
            [this](const TeamInfoLoadedSignal& signal) { OnTeamInfoLoaded(signal); });
    }
    Localize();
    if (platform::ui::Button* reset = _resetButton.Get()) _reset = reset->onClick().Add([this] { OnResetClick(); });
    if (platform::ui::Button* find = _findButton.Get()) _find = find->onClick().Add([this] { OnFindClick(); });
    if (platform::ui::InputField* input = _input.Get()) {
        // The returned id is kept because Dispose needs it to remove the validator; 0 stands for
        // none.
        _validator = input->AddValidator(
            [this](const std::string& text, int index, char32_t added) { return OnValidateInput(text, index, added); });
    }
}

void SearchList::Localize() {
    if (_localizationSystem == nullptr) return;
    if (platform::ui::Text* text = _findText.Get()) text->SetText(_localizationSystem->_("ui.tabs.clans.find"));
    if (platform::ui::Text* text = _label.Get()) text->SetText(_localizationSystem->_("ui.tabs.clans.searchlabel"));
    if (platform::ui::Text* text = _placeholder.Get()) text->SetText(_localizationSystem->_("ui.tabs.clans.searchinput"));
}

// Leaves _items alone, so the results of the last search are still there when the list comes back.
void SearchList::Show() {
    gameObject().SetActive(true);
    platform::engine::Transform* parts[] = {_input.Get() != nullptr ? &_input.Get()->transform() : nullptr,
                                            _findButton.Get() != nullptr ? &_findButton.Get()->transform() : nullptr};
    for (platform::engine::Transform* part : parts) {
        if (part == nullptr) continue;
        part->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
        platform::tween::Complete(*part);
        platform::tween::DOScale(*part, 1.0f, kScaleSeconds);
    }
}

char32_t SearchList::OnValidateInput(const std::string&, int, char32_t added) {
    if (_clansManager == nullptr) return added;
    // The range test must come before the cast, which keeps just 16 bits: 0x1F600 would become
    // 0xF600 and a different character would be checked. A zero passes through without a toast,
    // and so does every character when there is no clans manager.
    if (added == 0 || (added <= 0xFFFF && _clansManager->IsMatchChar(static_cast<char16_t>(added)))) return added;
    Toast("ui.tabs.clans.locked_char");
    return 0;
}

void SearchList::OnFindClick() {
    if (_disposed || _clansManager == nullptr) return;
    const platform::ui::InputField* input = _input.Get();
    const std::string text = input != nullptr ? input->text() : std::string();
    // With a minimum of 3, a length of 2 is refused and 3 goes on. A refused text does not advance
    // _search, so an earlier request still on its way remains current.
    if (SetNameWindow::Utf16Length(text) < kMinSearchLength) {
        Sound(true);
        Toast("ui.tabs.clans.empty_input");
        return;
    }
    Sound(false);
    if (_loadingIcon != nullptr) _loadingIcon->Activate();
    // Two clicks in a row get, say, 1 and 2; when the answer to 1 arrives, _search is 2 and the
    // comparison fails.
    const std::uint64_t search = ++_search;
    std::weak_ptr<bool> alive = _alive;
    // The order of the two tests matters: _search is read through this, which may be gone once
    // alive has expired.
    auto current = [this, alive, search] { return !alive.expired() && search == _search; };
    const std::string language = ClansTabLanguage(_localizationSystem);
    // The text is data: the clan service sends it as a literal pattern.
    _clansManager->GetTeamsOnName(text, language)
        .Then([this, current](std::vector<TeamDescription> teams) {
            // Returning before the icon is touched keeps it on for a newer search that is still
            // loading.
            if (!current()) return;
            if (_loadingIcon != nullptr) _loadingIcon->Deactivate();
            if (teams.empty()) {
                Toast("ui.tabs.clans.nofound_error");
                return;
            }
            // Two fills must not work on _items at once, so the old one ends before the new one
            // starts.
            if (_routine.IsEmpty() == false && _asyncManager != nullptr) _asyncManager->StopRoutine(_routine);
            _routine = _asyncManager->StartRoutine(FillRoutine(std::move(teams)));
        })
        .Catch([this, current](std::exception_ptr error) {
            // Logged for outdated searches too; the line uses no member, so it may run before
            // current() has confirmed that the object still exists.
            core::LogSystem::Debug("[SearchList] Can't search teams: " + platform::promise::ErrorText(error));
            if (current() && _loadingIcon != nullptr) _loadingIcon->Deactivate();
        });
}

// The clans are taken by value so that they live in the coroutine's own frame across the wait at
// the end. With 2 entries and 3 clans, entries 0 and 1 take clans 2 and 1, and a spawned third
// takes clan 0.
platform::routines::Routine SearchList::FillRoutine(std::vector<TeamDescription> teams) {
    const int n = static_cast<int>(teams.size());
    // Surplus entries leave from the back: with 5 entries and 3 clans, entries 4 and 3 return to
    // the pool and 0 to 2 are refilled.
    while (static_cast<int>(_items.size()) > n) {
        TeamItem* last = _items.back();
        _items.pop_back();
        _pool->Despawn(last);
    }
    const int reused = static_cast<int>(_items.size());
    for (int i = 0; i < reused; ++i) _items[static_cast<std::size_t>(i)]->Reinitialize(teams[static_cast<std::size_t>(n - 1 - i)]);
    for (int k = reused; k < n; ++k) {
        // One failed spawn costs just that entry and the loop goes on. _items may then be shorter
        // than the answer, which is why the next fill counts from _items.size().
        try {
            _items.push_back(_pool->Spawn(teams[static_cast<std::size_t>(n - 1 - k)]));
        } catch (const std::exception& error) {
            core::LogSystem::Debug(std::string("[SearchList] TeamItem spawn error: ") + error.what());
        }
    }
    // The wait moves the clearing of _routine to a later frame, after the caller has stored the
    // handle from StartRoutine; cleared earlier, it would be overwritten with the handle of a
    // finished fill.
    co_await platform::routines::NextFrame();
    _routine = {};
}

void SearchList::OnResetClick() {
    Sound(false);
    // A search still on its way is dropped too.
    ++_search;
    // The fill is stopped before the entries go back, so that it cannot run on while _items is
    // being emptied.
    if (!_routine.IsEmpty() && _asyncManager != nullptr) _asyncManager->StopRoutine(_routine);
    _routine = {};
    if (platform::ui::InputField* input = _input.Get()) input->SetText("");
    for (TeamItem* item : _items) _pool->Despawn(item);
    _items.clear();
}

// Entries are matched by clan id and refilled in place, so _items keeps its size and order. A
// loaded clan with no entry is ignored, and an entry whose clan was not loaded keeps its data.
void SearchList::OnTeamInfoLoaded(const TeamInfoLoadedSignal& signal) {
    for (const TeamDescription& team : signal.Teams) {
        for (TeamItem* item : _items) {
            if (item->GetTeamInfo().id == team.id) {
                item->Reinitialize(team);
                break;
            }
        }
    }
}

void SearchList::Toast(const char* key) {
    if (_windowManager != nullptr) _windowManager->Show<FastMessageWindow>({std::string(key)});
}

void SearchList::Sound(bool cancel) {
    _signalBus->TryFire(fx::UIAudioPlaySignal{cancel ? fx::AudioUIHandler::EUIAudioClip::BonusCancel
                                                     : fx::AudioUIHandler::EUIAudioClip::ButtonClick});
}

void SearchList::Dispose() {
    // OnDestroy calls this as well, so a second call must do nothing.
    if (_disposed) return;
    _disposed = true;
    if (!_routine.IsEmpty() && _asyncManager != nullptr) _asyncManager->StopRoutine(_routine);
    _routine = {};
    // Expires the weak pointers held by pending searches, whose answers then fail current().
    _alive.reset();
    _localized.Reset();
    _loaded.Reset();
    _find.Reset();
    _reset.Reset();
    // The validator captured this; left in place, the input could call it after the object is
    // gone.
    if (platform::ui::InputField* input = _input.Get(); input != nullptr && _validator != 0) input->RemoveValidator(_validator);
    _validator = 0;
}

void SearchList::DescribeFields(platform::engine::FieldVisitor& fields) {
    ContentList::DescribeFields(fields);
    fields.Field("_findButton", _findButton);
    fields.Field("_resetButton", _resetButton);
    fields.Field("_input", _input);
    fields.Field("_placeholder", _placeholder);
    fields.Field("_label", _label);
    fields.Field("_findText", _findText);
}

}  // namespace ui
