/*
 * Passes a string to SDL's clipboard after checking that the video subsystem is up, and reports
 * either failure only through the log, since callers get no result.
 */
#include "platform/window/SdlClipboard.h"

#include "platform/log/Debug.h"

#include <SDL2/SDL.h>

namespace platform::window {

void SdlClipboard::SetText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        platform::log::Debug::LogError("[window] no clipboard without the window: the text is not copied");
        return;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0)
        platform::log::Debug::LogError(std::string("[window] cannot copy to the clipboard: ") + SDL_GetError());
}

}  // namespace platform::window
