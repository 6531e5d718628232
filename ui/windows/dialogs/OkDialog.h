#pragma once
// The generic dialogs the windows show: buttons by caption key and colour,
// and the one-button "OK" dialog of localised keys without a close button.

#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/managers/WindowManager.h"

#include <functional>
#include <string>
#include <utility>

namespace ui {

inline GenericDialogWindow::ButtonParams DialogButton(std::string textKey, GenericDialogWindow::ButtonState state,
                                                      std::function<void()> action = {}) {
    GenericDialogWindow::ButtonParams button;
    button.ClickAction = std::move(action);
    button.Text = std::move(textKey);
    button.LocalizeText = true;
    button.State = state;
    return button;
}

// Header and text are keys when `localize`, else shown as they are; the
// green "ui.common.ok" runs `onOk` when given.
inline void ShowOkDialog(WindowManager& windowManager, std::string header, std::string text, bool localize = true,
                         std::function<void()> onOk = {}) {
    GenericDialogWindow::WindowParams params;
    params.HeaderText = std::move(header);
    params.DescriptionText = std::move(text);
    params.LocalizeText = localize;
    params.AllowCloseButton = false;
    params.Buttons.push_back(DialogButton("ui.common.ok", GenericDialogWindow::ButtonState::Green, std::move(onOk)));
    windowManager.Show<GenericDialogWindow>({params});
}

}  // namespace ui
