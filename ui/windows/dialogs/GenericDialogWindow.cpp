/*
 * Runs a dialog whose contents come from a params record passed at each show. Initialize ties the
 * slots' buttons to OnClick by index, OnShowBegin stores the record in _windowParams and draws it
 * into the slots, and Update works the count-downs held in that same record. A click goes through
 * OnClick, which runs the button's action and asks the window manager to hide the dialog;
 * OnHideComplete then runs the follow-up action. Button i of the record belongs to slot i of the
 * layout throughout. _indexButtonClick and the clicked button's disabled state carry the click
 * over to the end of the hide.
 */
#include "ui/windows/dialogs/GenericDialogWindow.h"

#include "core/text/ILocalizationSystem.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/FieldEnum.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/managers/WindowManager.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <span>

// These pairs repeat the names and numbers of ButtonState by hand, so a colour added or renumbered
// there has to be changed here too.
template <>
struct platform::engine::FieldEnum<ui::GenericDialogWindow::ButtonState> {
    static constexpr FieldEnumMember kMembers[] = {{"Green", 0}, {"Red", 1}, {"Blue", 2}};
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
};

namespace ui {

namespace {

using platform::engine::SceneObject;

// Seconds; a count-down with less than this left ends at the next Update instead of running on to
// exactly zero.
constexpr float kTimerEndMargin = 0.025f;

}  // namespace

// Stricter than the drawing code, which tests each reference separately and fills whatever parts a
// slot has.
bool GenericDialogWindow::ButtonDescription::IsValid() const {
    return Button.Get() != nullptr && Text.Get() != nullptr && BackGroundImage.Get() != nullptr;
}

void DescribeFields(platform::engine::FieldVisitor& fields, GenericDialogWindow::ButtonDescription& slot) {
    fields.Field("Button", slot.Button);
    fields.Field("Text", slot.Text);
    fields.Field("BackGroundImage", slot.BackGroundImage);
}

void DescribeFields(platform::engine::FieldVisitor& fields, GenericDialogWindow::ButtonStateDescription& look) {
    fields.Field("State", look.State);
    fields.Field("Sprite", look.Sprite);
    fields.Field("TextMaterial", look.TextMaterial);
}

void GenericDialogWindow::Construct(WindowManager& windowManager) { windowManager.RegisterWindow(*this); }

// A slot without a button is skipped but keeps its index, so later slots still match their entries
// in the params. The buttons stay off until OnShowBegin turns on those that the record uses.
void GenericDialogWindow::Initialize() {
    BaseWindow::Initialize();
    for (int i = 0; i < static_cast<int>(_buttonDescriptions.size()); ++i) {
        UIButton2022* button = _buttonDescriptions[i].Button.Get();
        if (button == nullptr) continue;
        // The lambda takes i by value, as the loop variable is gone when the click comes. The
        // tokens are kept in _slotClicks until Dispose clears them.
        _slotClicks.push_back(button->onClick().Add([this, i] { OnClick(i); }));
        button->gameObject().SetActive(false);
    }
}

void GenericDialogWindow::Dispose() {
    BaseWindow::Dispose();
    _slotClicks.clear();
}

// The empty test is needed because std::all_of returns true for an empty range.
bool GenericDialogWindow::IsButtonDescriptionsValid() const {
    return !_buttonDescriptions.empty() &&
           std::all_of(_buttonDescriptions.begin(), _buttonDescriptions.end(),
                       [](const ButtonDescription& slot) { return slot.IsValid(); });
}

bool GenericDialogWindow::IsButtonStateDescriptionsValid() const {
    return !_buttonStateDescriptions.empty() &&
           std::all_of(_buttonStateDescriptions.begin(), _buttonStateDescriptions.end(),
                       [](const ButtonStateDescription& look) { return look.IsValid(); });
}

// Without a localization system the text is returned as it is, so a key shows up as the key
// itself.
std::string GenericDialogWindow::Localized(const std::string& text, bool localize) const {
    return localize && _localizationSystem != nullptr ? _localizationSystem->_(text) : text;
}

std::string GenericDialogWindow::Caption(const ButtonParams& button) const {
    return Localized(button.Text, button.LocalizeText);
}

std::shared_ptr<GenericDialogWindow::WindowParams> GenericDialogWindow::ParamsOf(const std::any& arg) {
    // The caller's own record: the count-down changes it in place.
    if (const auto* shared = std::any_cast<std::shared_ptr<WindowParams>>(&arg)) {
        if (*shared == nullptr) throw std::invalid_argument("GenericDialogWindow: the params record is null");
        return *shared;
    }
    // A value is copied into a new record, so the count-down leaves the Timer in the caller's
    // std::any as it was.
    return std::make_shared<WindowParams>(std::any_cast<const WindowParams&>(arg));
}

// Empty args throw std::out_of_range from at(0), before any state of the window has changed.
void GenericDialogWindow::OnShowBegin(const std::vector<std::any>& args) {
    // Read first: a show without its params must not leave the window counted as showing.
    std::shared_ptr<WindowParams> params = ParamsOf(args.at(0));
    // Forgets the click of an earlier show; otherwise a close without a click could be taken for
    // that one in OnHideComplete.
    _indexButtonClick = -1;
    BaseWindow::OnShowBegin(args);
    _windowParams = std::move(params);
    if (auto* header = _headerText.Get()) header->SetText(Localized(_windowParams->HeaderText, _windowParams->LocalizeText));
    if (auto* description = _descriptionText.Get()) {
        description->SetText(Localized(_windowParams->DescriptionText, _windowParams->LocalizeText));
    }
    if (UIButton2022* close = _clsButton.Get()) close->gameObject().SetActive(_windowParams->AllowCloseButton);

    // The first entry with the colour wins; nullptr when the layout has none.
    auto lookOf = [this](ButtonState state) -> const ButtonStateDescription* {
        for (const ButtonStateDescription& look : _buttonStateDescriptions) {
            if (look.State == state) return &look;
        }
        return nullptr;
    };
    const ButtonStateDescription* fallback = lookOf(ButtonState::Green);
    for (int i = 0; i < static_cast<int>(_buttonDescriptions.size()); ++i) {
        ButtonDescription& slot = _buttonDescriptions[i];
        UIButton2022* button = slot.Button.Get();
        if (button == nullptr) continue;
        // With two buttons on three slots, slots 0 and 1 come on and slot 2 goes off. Buttons
        // beyond the last slot are not drawn.
        const bool used = i < static_cast<int>(_windowParams->Buttons.size());
        button->gameObject().SetActive(used);
        if (!used) continue;
        // Hides the outer params, which was moved into _windowParams above and is null by now.
        const ButtonParams& params = _windowParams->Buttons[i];
        if (auto* text = slot.Text.Get()) text->SetText(Caption(params));
        // Enabled first, since an earlier click or count-down may have left the button disabled; a
        // positive Timer then locks it until Update ends the count-down.
        button->SetInteractable(true);
        if (params.Timer > 0) button->SetInteractable(false);
        const ButtonStateDescription* look = lookOf(params.State);
        if (look == nullptr) look = fallback;
        // With neither the wanted colour nor Green in the layout, the slot keeps the sprite and
        // material it has.
        if (look == nullptr) continue;
        if (auto* image = slot.BackGroundImage.Get()) image->SetSprite(look->Sprite);
        if (auto* text = slot.Text.Get()) text->material().SetName(look->TextMaterial);
    }
    // Above every other window.
    if (SceneObject* parent = gameObject().parent()) parent->SetSiblingIndex(1 << 30);
    // A sibling index orders an object under its own parent alone, so the parent is moved as well
    // as the window.
    gameObject().SetSiblingIndex(1 << 30);
}

void GenericDialogWindow::Update() {
    if (!_isShowing) return;
    // Bounded by both lists, as the record may hold more or fewer buttons than the layout has
    // slots.
    const int used = std::min(_buttonDescriptions.size(), _windowParams->Buttons.size());
    for (int i = 0; i < used; ++i) {
        ButtonParams& params = _windowParams->Buttons[i];
        if (params.Timer == -1) continue;
        ButtonDescription& slot = _buttonDescriptions[i];
        // The fraction is cut off: a Timer of 3 after a frame of 0.5 s is 2.5 and shows " (2)". At
        // 0.02 the test fails and the other branch ends the count-down.
        if (params.Timer - kTimerEndMargin >= 0) {
            params.Timer -= platform::engine::Time::deltaTime();
            const int secondsLeft = static_cast<int>(params.Timer);
            if (auto* text = slot.Text.Get()) text->SetText(Caption(params) + " (" + std::to_string(secondsLeft) + ")");
        } else {
            // -1 makes later frames skip this button, so the plain caption is restored and the
            // button unlocked once.
            params.Timer = -1;
            if (auto* text = slot.Text.Get()) text->SetText(Caption(params));
            if (UIButton2022* button = slot.Button.Get()) button->SetInteractable(true);
        }
    }
}

void GenericDialogWindow::OnClick(int index) {
    if (index < 0 || index >= static_cast<int>(_windowParams->Buttons.size())) return;
    UIButton2022* button = _buttonDescriptions[index].Button.Get();
    // Counting down, or already clicked.
    if (button != nullptr && !button->Interactable()) return;
    // Set before the action and the hide, because OnHideComplete reads it to find the clicked
    // button.
    _indexButtonClick = index;
    // Turns away a second click while the window hides, and is also the mark that OnHideComplete
    // checks.
    if (button != nullptr) button->SetInteractable(false);
    // A copy: the action may show this dialog again with new params.
    const std::function<void()> action = _windowParams->Buttons[index].ClickAction;
    if (action) action();
    if (_windowManager != nullptr) _windowManager->Hide(*this);
}

// The follow-up action needs a recorded click and a clicked button that is still active and
// disabled. A close without a click leaves the index at -1 and goes straight to enabling the
// buttons.
void GenericDialogWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    if (_indexButtonClick >= 0 && _indexButtonClick < static_cast<int>(_buttonDescriptions.size()) &&
        _indexButtonClick < static_cast<int>(_windowParams->Buttons.size())) {
        UIButton2022* button = _buttonDescriptions[_indexButtonClick].Button.Get();
        if (button != nullptr && button->gameObject().activeSelf() && !button->Interactable()) {
            // Copied so that the function outlives a change of _windowParams made by the action
            // itself.
            const std::function<void()> action = _windowParams->Buttons[_indexButtonClick].OnHideComplete;
            if (action) action();
        }
    }
    for (ButtonDescription& slot : _buttonDescriptions) {
        if (UIButton2022* button = slot.Button.Get()) button->SetInteractable(true);
    }
}

// The click index, params record and tokens are run-time state and are not described. _clsButton
// is inherited, so it is not listed here either.
void GenericDialogWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseWindow::DescribeFields(fields);
    fields.Field("_headerText", _headerText);
    fields.Field("_descriptionText", _descriptionText);
    fields.Field("_buttonDescriptions", _buttonDescriptions);
    fields.Field("_buttonStateDescriptions", _buttonStateDescriptions);
}

}  // namespace ui
