#include "platform/window/SystemUrlOpener.h"

#include "platform/log/Debug.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace platform::window {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

SystemUrlOpener::SystemUrlOpener() : _open([](const char* url) { return SDL_OpenURL(url); }) {}

bool SystemUrlOpener::IsOpenable(const std::string& url) {
    static constexpr std::array<std::string_view, 3> kPrefixes{"https://", "mailto:", "market://"};
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    const std::string lower = Lower(url);
    return std::any_of(kPrefixes.begin(), kPrefixes.end(), [&](std::string_view prefix) {
        return lower.size() > prefix.size() && lower.compare(0, prefix.size(), prefix) == 0;
    });
}

void SystemUrlOpener::OpenURL(const std::string& url) {
    if (!IsOpenable(url)) {
        platform::log::Debug::LogWarning("[window] address not opened, only https, mailto and market open: \"" +
                                         url + "\"");
        return;
    }
    if (_open(url.c_str()) != 0) {
        platform::log::Debug::LogError("[window] cannot open \"" + url + "\": " + SDL_GetError());
    }
}

}  // namespace platform::window
