#pragma once
// Which addresses the game hands to an opener: the schemes it uses (https,
// http, mailto, market for a store page), with something after the scheme
// and no blank or control character anywhere (the opener gets the address
// as one argument; a blank could still split it in a careless opener).

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace platform::ui {

inline bool IsOpenableUrl(std::string_view url) {
    static constexpr std::array<std::string_view, 4> kPrefixes{"https://", "http://", "mailto:", "market://"};
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return std::any_of(kPrefixes.begin(), kPrefixes.end(), [&](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    });
}

}  // namespace platform::ui
