#pragma once
// Small helpers of the leaderboard page's rows: a label written only when
// it changes (a board reloaded with the same rows allocates nothing), text
// from other players shown literally, and the tints of the own rows.

#include "platform/engine/render/Color.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"

#include <string>
#include <string_view>

namespace ui::leaderboard {

inline const platform::engine::Color kOwnRowColor{0.25f, 1.0f, 0.39f, 1.0f};
inline const platform::engine::Color kRowColor{1.0f, 1.0f, 1.0f, 1.0f};

inline void SetLabel(platform::ui::Text* label, std::string_view value) {
    if (label == nullptr || label->text() == value) return;
    label->SetText(std::string(value));
}

// A name, a clan name: text of other players, so no markup of theirs works.
inline void SetPlainLabel(platform::ui::Text* label, std::string_view value) {
    if (label == nullptr) return;
    if (value.find_first_of("<>&") == std::string_view::npos) {
        SetLabel(label, value);
        return;
    }
    SetLabel(label, platform::ui::RichText::Escape(value));
}

inline void SetNumber(platform::ui::Text* label, long long value) {
    if (label == nullptr) return;
    char digits[24];
    int length = 0;
    const bool negative = value < 0;
    unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        digits[length++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative) digits[length++] = '-';
    char text[24];
    for (int i = 0; i < length; ++i) text[i] = digits[length - 1 - i];
    SetLabel(label, std::string_view(text, static_cast<std::size_t>(length)));
}

}  // namespace ui::leaderboard
