/*
 * Checks an address with ui::IsOpenableUrl, then hands it to a replaceable open function; a
 * refusal and a non-zero answer are both logged.
 */
#include "platform/window/SystemUrlOpener.h"

#include "platform/log/Debug.h"
#include "platform/ui/links/OpenableUrl.h"

#include <SDL2/SDL.h>

namespace platform::window {

// The default function wraps SDL_OpenURL; one given to the other constructor still sits behind the
// check in OpenURL.
SystemUrlOpener::SystemUrlOpener() : _open([](const char* url) { return SDL_OpenURL(url); }) {}

bool SystemUrlOpener::IsOpenable(const std::string& url) { return ui::IsOpenableUrl(url); }

void SystemUrlOpener::OpenURL(const std::string& url) {
    if (!IsOpenable(url)) {
        platform::log::Debug::LogWarning("[window] address not opened, only https, http, mailto and market open: \"" +
                                         url + "\"");
        return;
    }
    if (_open(url.c_str()) != 0) {
        platform::log::Debug::LogError("[window] cannot open \"" + url + "\": " + SDL_GetError());
    }
}

}  // namespace platform::window
