/*
 * Runs one name request per showing, from the player's OK to a single report through CloseAction.
 * OnShowBegin resets the per-showing state and raises _showing, and OnOkClick checks the text and
 * captures that number for the promise callbacks. The callbacks compare it, along with the
 * window's life and _closedByPlayer, before they report or hide. TellClose is the one gate to
 * CloseAction, whether the request ends or the player closes the window.
 */
#include "ui/windows/social/SetNameWindow.h"

#include "core/logging/LogSystem.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/promise/ErrorText.h"
#include "platform/ui/controls/InputField.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/social/NameCharacterFilter.h"

namespace ui {

namespace {

// Matches ASCII blanks only. Bytes of multi-byte UTF-8 characters are 0x80 or above, so trimming
// byte by byte can't cut such a character apart.
bool IsNameBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// Moves both ends inwards over blanks: "  Bo " gives begin 2 and end 4, hence "Bo". A text of
// blanks alone ends with begin equal to end and returns an empty string.
std::string SetNameWindow::Trim(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsNameBlank(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && IsNameBlank(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

int SetNameWindow::Utf16Length(std::string_view text) {
    int units = 0;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes (10xxxxxx) add nothing, so each character is counted at its lead
        // byte: the two bytes C3 A9 make 1 unit, the four bytes F0 9F 98 80 make 2.
        if ((byte & 0xC0) == 0x80) continue;
        units += byte >= 0xF0 ? 2 : 1;  // four-byte sequences are surrogate pairs
    }
    return units;
}

void SetNameWindow::Construct(MenuWindowManager& menuWindowManager, online::ProfileManager* profileManager,
                              online::ClansManager* clansManager) {
    _menu = &menuWindowManager;
    _profileManager = profileManager;
    _clansManager = clansManager;
    menuWindowManager.RegisterWindow(*this);
}

void SetNameWindow::Initialize() {
    BaseWindow::Initialize();
    if (platform::ui::InputField* field = _inputField.Get()) {
        // The returned id is kept because Dispose needs it to remove the validator, whose lambda
        // holds this; 0 stands for none added.
        _filter = field->AddValidator([this](const std::string& text, int index, char32_t added) {
            return OnValidateInput(text, index, added);
        });
    }
    if (UIButton2022* ok = _okButton.Get()) _clicks.push_back(ok->onClick().Add([this] { OnOkClick(); }));
    if (UIButton2022* clear = _clearButton.Get()) _clicks.push_back(clear->onClick().Add([this] { OnClearClick(); }));
}

void SetNameWindow::Dispose() {
    BaseWindow::Dispose();
    if (platform::ui::InputField* field = _inputField.Get(); field != nullptr && _filter != 0) field->RemoveValidator(_filter);
    _filter = 0;
    _clicks.clear();
}

char32_t SetNameWindow::OnValidateInput(const std::string&, int, char32_t addedChar) {
    // Without a clans manager there are no rules to ask, and the result is 0 for every character.
    return _clansManager != nullptr ? FilterNameCharacter(*_clansManager, _windowManager, addedChar) : 0;
}

void SetNameWindow::OnShowBegin(const std::vector<std::any>& args) {
    BaseWindow::OnShowBegin(args);
    // From here on, callbacks of a request sent in an earlier showing find a different number and
    // neither report nor hide.
    ++_showing;
    _closeTold = false;
    _closedByPlayer = false;
    // Cleared first, so a showing without arguments can't call the CloseAction of the one before.
    _currentParams.reset();
    if (!args.empty()) {
        // The pointer form of any_cast yields null for another type, so a foreign argument is
        // ignored instead of throwing.
        if (const auto* params = std::any_cast<WindowParams>(&args.front())) _currentParams = *params;
    }
    if (platform::ui::InputField* field = _inputField.Get(); field != nullptr && _profileManager != nullptr) {
        field->SetText(_profileManager->GetUser().name);
    }
    SetOkInteractable(true);
}

void SetNameWindow::SetOkInteractable(bool interactable) {
    if (UIButton2022* ok = _okButton.Get()) ok->SetInteractable(interactable);
}

void SetNameWindow::TellClose(bool nameSet) {
    if (_closeTold) return;
    // Set before the call, so an action that leads back here isn't told twice.
    _closeTold = true;
    if (_currentParams && _currentParams->CloseAction) _currentParams->CloseAction(nameSet);
}

void SetNameWindow::OnClearClick() {
    if (platform::ui::InputField* field = _inputField.Get()) field->SetText(std::string());
}

void SetNameWindow::OnOkClick() {
    SetOkInteractable(false);
    platform::ui::InputField* field = _inputField.Get();
    const std::string name = Trim(field != nullptr ? field->text() : std::string());
    // The player sees the trimmed text, the same one that is measured and sent.
    if (field != nullptr) field->SetText(name);
    // The fallback minimum of 3 applies when there is no clans manager.
    const int minimum = _clansManager != nullptr ? _clansManager->GetSettings().MinClanOrUserNameLength : 3;
    if (Utf16Length(name) < minimum) {
        if (_windowManager != nullptr) _windowManager->Show<FastMessageWindow>({std::string("ui.common.error.min_name_length")});
        SetOkInteractable(true);
        return;
    }
    if (_profileManager == nullptr) {
        SetOkInteractable(true);
        return;
    }
    std::weak_ptr<const void> life = Life();
    const int showing = _showing;
    // The life test must stay first: its short circuit keeps the lambda from reading members of a
    // destroyed window.
    auto stillShowing = [this, life, showing] { return !life.expired() && showing == _showing && IsShowing() && !_closedByPlayer; };
    _profileManager->SetUsername(name)
        .Then([stillShowing, this] {
            if (stillShowing()) TellClose(true);
        })
        .Catch([stillShowing, life, this](const std::exception_ptr& error) {
            core::LogSystem::Error("[SetNameWindow] Can't set name: " + platform::promise::ErrorText(error));
            if (!stillShowing()) return;
            if (_windowManager != nullptr) _windowManager->Show<FastMessageWindow>({std::string("ui.common.error.unknown")});
            TellClose(false);
        })
        .Finally([life, showing, this] {
            if (life.expired()) return;
            // Checked afresh, since the CloseAction called just before may itself have hidden or
            // reshown the window. A failed request hides it too.
            if (showing == _showing && !_closedByPlayer && _menu != nullptr && IsShowing()) _menu->Hide(*this);
            SetOkInteractable(true);
        });
}

void SetNameWindow::OnCloseClick() {
    // Set before the base class closes the window, so a request that ends from now on leaves the
    // report to the TellClose(false) below.
    _closedByPlayer = true;
    BaseWindow::OnCloseClick();
    TellClose(false);
    SetOkInteractable(true);
}

void SetNameWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_inputField", _inputField);
    fields.Field("_okButton", _okButton);
    fields.Field("_clearButton", _clearButton);
}

}  // namespace ui
