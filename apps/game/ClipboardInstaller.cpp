/*
 * Binds the clipboard the program handed over, or a recording one when the pointer is empty;
 * exactly one of the two bindings is made per call.
 */
#include "apps/game/ClipboardInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/ui/links/RecordingClipboard.h"

namespace apps::game {

void ClipboardInstaller::InstallBindings() {
    if (_clipboard) {
        // The lambda holds its own shared pointer, so the clipboard outlives this installer for as
        // long as the binding keeps the lambda.
        Container().Bind<platform::ui::IClipboard>().FromMethod([clipboard = _clipboard] { return clipboard.get(); }).AsSingle();
        return;
    }
    Container().Bind<platform::ui::IClipboard, platform::ui::RecordingClipboard>().To<platform::ui::RecordingClipboard>().AsSingle();
}

}  // namespace apps::game
