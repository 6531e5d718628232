#pragma once
// How the chat entries write their labels: only when the text changes (an
// entry refreshed with the same record, a timer with the same age, allocate
// nothing), and what players wrote (names, texts, clan names) always as
// plain text, so no markup of theirs reaches the label.

#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"

#include <string>
#include <string_view>

namespace ui::chat {

inline void SetChatLabel(platform::ui::Text* label, std::string_view value) {
    if (label == nullptr || label->text() == value) return;
    label->SetText(std::string(value));
}

inline std::string PlainText(std::string_view value) {
    if (value.find_first_of("<>&") == std::string_view::npos) return std::string(value);
    return platform::ui::RichText::Escape(value);
}

inline void SetPlainChatLabel(platform::ui::Text* label, std::string_view value) {
    if (label == nullptr) return;
    if (value.find_first_of("<>&") == std::string_view::npos) {
        SetChatLabel(label, value);
        return;
    }
    SetChatLabel(label, platform::ui::RichText::Escape(value));
}

}  // namespace ui::chat
