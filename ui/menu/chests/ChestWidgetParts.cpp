/*
 * Shows a chest's count and state, wires its two buttons and builds the explanation dialog.
 * ShowCount decides between the open and the closed set of parts with one comparison, and Listen
 * leaves the click tokens with the caller. A part whose reference is empty is skipped.
 */
#include "ui/menu/chests/ChestWidgetParts.h"

#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "fx/audio/AudioSignals.h"
#include "platform/signals/SignalBus.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <any>
#include <array>

namespace ui {

namespace {

template <class T>
void ShowPart(const platform::engine::ObjectRef<T>& ref, bool shown) {
    // A SceneObject is switched directly, a component through the object it sits on.
    if constexpr (std::is_same_v<T, platform::engine::SceneObject>) {
        if (auto* object = ref.Get()) object->SetActive(shown);
    } else {
        if (auto* component = ref.Get()) component->gameObject().SetActive(shown);
    }
}

}  // namespace

void ChestWidgetParts::Describe(platform::engine::FieldVisitor& fields) {
    fields.Field("Count", Count);
    fields.Field("Fill", Fill);
    fields.Field("Open", Open);
    fields.Field("Close", Close);
    fields.Field("Light", Light);
    fields.Field("OpenButton", OpenButton);
    fields.Field("PopupButton", PopupButton);
    fields.Field("Raycast", Raycast);
}

// For 3 of 5 the text is "3/5", Close and PopupButton show, Open, OpenButton and Light hide, and
// the fill is 0.6; at 5 of 5 the parts swap and the fill is 1. The capacity m must not be zero,
// which ChestCapacity sees to.
void ChestWidgetParts::ShowCount(std::int64_t n, std::int64_t m, bool withRaycast) {
    const bool full = n >= m;
    if (auto* text = Count.Get()) text->SetText(std::to_string(n) + "/" + std::to_string(m));
    ShowPart(OpenButton, full);
    ShowPart(PopupButton, !full);
    ShowPart(Open, full);
    ShowPart(Close, !full);
    // Without the flag Raycast keeps the state it had.
    if (withRaycast) ShowPart(Raycast, full);
    ShowPart(Light, full);
    // Divided as doubles, since integer division would give 0 for 3 of 5. A count above capacity
    // is passed on unclamped, so 7 of 5 gives 1.4.
    if (auto* fill = Fill.Get()) fill->SetFillAmount(static_cast<float>(static_cast<double>(n) / static_cast<double>(m)));
}

void ChestWidgetParts::ShowOpenCaption(const core::ILocalizationSystem* localization) {
    // Writes to the same text as ShowCount, so the later of the two calls decides what is seen.
    if (auto* text = Count.Get()) {
        text->SetText(localization != nullptr ? localization->_("ui.window.chest.open") : "ui.window.chest.open");
    }
}

// A missing button leaves its token as it was.
void ChestWidgetParts::Listen(platform::signals::SignalBus& bus, std::function<void()> onPopup,
                              std::function<void()> onOpen, platform::engine::CallbackToken& popupClick,
                              platform::engine::CallbackToken& openClick) {
    if (UIButton2022* popup = PopupButton.Get()) popupClick = popup->onClick().Add(std::move(onPopup));
    if (UIButton2022* open = OpenButton.Get()) {
        // The bus is held by reference and must outlive the handler. onOpen must not be empty, as
        // calling an empty std::function throws, and the sound would then not be fired.
        openClick = open->onClick().Add([&bus, onOpen = std::move(onOpen)] {
            onOpen();
            fx::UIAudioPlaySignal sound;
            sound.AudioClip = fx::AudioUIHandler::EUIAudioClip::ButtonClick;
            bus.TryFire(sound);
        });
    }
}

std::int32_t ChestCapacity(std::int32_t capacity, core::LogSystem*, const char* widget) {
    if (capacity >= 1) return capacity;
    // The widget name must not be null, since it is appended to a std::string.
    core::LogSystem::Error(std::string("[") + widget + "] capacity " + std::to_string(capacity) + " is below 1; 1 is used");
    return 1;
}

void ShowChestExplanation(WindowManager* windowManager, const core::ILocalizationSystem* localization,
                          const char* header, const char* text, const std::string& argument) {
    if (windowManager == nullptr) return;
    GenericDialogWindow::WindowParams params;
    const std::array<std::string, 1> args{argument};
    // Without localization the keys themselves are shown, here and on the button.
    params.HeaderText = localization != nullptr ? localization->_(header) : header;
    // A text without an argument is localised as it stands.
    params.DescriptionText = localization == nullptr ? std::string(text)
                             : argument.empty()      ? localization->_(text)
                                                     : localization->_(text, args);
    params.AllowCloseButton = false;
    GenericDialogWindow::ButtonParams ok;
    ok.State = GenericDialogWindow::ButtonState::Green;
    ok.Text = localization != nullptr ? localization->_("ui.common.ok") : "ui.common.ok";
    params.Buttons = {std::move(ok)};
    // std::any is matched by exact type, so the value packed here has to be a WindowParams, not
    // something convertible to it.
    windowManager->Show<GenericDialogWindow>({std::any(std::move(params))});
}

}  // namespace ui
