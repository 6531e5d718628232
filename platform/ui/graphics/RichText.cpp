/*
 * Splits label markup into the text to show and the byte ranges that links and colours cover in
 * it. Parse makes one pass, appending to the visible text and noting its current length whenever a
 * link or colour tag opens or closes, so the ranges count shown bytes, not markup bytes. It uses
 * ParseColor for colour values. Escape is the reverse for plain text: Parse gives back what was
 * put in.
 */
#include "platform/ui/graphics/RichText.h"

#include <array>

namespace platform::ui {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The value of "<name=value>" without quotes.
std::string TagValue(std::string_view tag, std::size_t nameLength) {
    // Skips the name and its '='. The caller has already matched "name=", so the start is within
    // the tag.
    std::string_view value = tag.substr(nameLength + 1);
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<engine::Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha stays 1 when the value has no fourth channel.
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        const std::size_t width = hex.size() == 3 ? 1 : 2;
        for (std::size_t i = 0; i * width < hex.size(); ++i) {
            int v = 0;
            for (std::size_t j = 0; j < width; ++j) {
                const int d = HexDigit(hex[i * width + j]);
                if (d < 0) return std::nullopt;
                v = v * 16 + d;
            }
            // A single digit stands for itself doubled: f is 15 * 17 = 255, and 8 is 136, the same
            // as 88.
            channels[i] = static_cast<float>(width == 1 ? v * 17 : v) / 255.0f;
        }
        return engine::Color{channels[0], channels[1], channels[2], channels[3]};
    }
    struct Named {
        std::string_view name;
        engine::Color color;
    };
    static constexpr Named kNames[] = {
        {"black", {0, 0, 0, 1}},     {"blue", {0, 0, 1, 1}},         {"cyan", {0, 1, 1, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"green", {0, 1, 0, 1}},
        {"magenta", {1, 0, 1, 1}},   {"orange", {1, 0.5f, 0, 1}},    {"purple", {0.5f, 0, 0.5f, 1}},
        {"red", {1, 0, 0, 1}},       {"white", {1, 1, 1, 1}},        {"yellow", {1, 1, 0, 1}},
    };
    for (const Named& named : kNames) {
        if (named.name == value) return named.color;
    }
    return std::nullopt;
}

std::string RichText::Escape(std::string_view plain) {
    std::string escaped;
    escaped.reserve(plain.size());
    for (char c : plain) {
        switch (c) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            // '&' must be escaped as well, or data holding the characters "&lt;" would come back
            // from Parse as '<'.
            case '&': escaped += "&amp;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// Example: "a<color=red>b</color>c" gives visible "abc" and one red run [1, 2).
RichText::Parsed RichText::Parse(std::string_view markup) {
    static constexpr std::array kStyles{"b", "/b", "i", "/i", "u", "/u", "s", "/s", "/size", "/color"};
    Parsed parsed;
    bool inLink = false;
    // The colours open at this point, innermost last; runs are cut where it changes.
    std::vector<std::optional<engine::Color>> colorStack;
    std::size_t runStart = 0;
    // Reads the top of the stack, so it has to run before a push or pop, with runStart moved
    // afterwards. Empty runs and text without a colour of its own record nothing.
    auto closeRun = [&] {
        if (colorStack.empty() || !colorStack.back() || parsed.visible.size() == runStart) return;
        parsed.colors.push_back({runStart, parsed.visible.size(), *colorStack.back()});
    };
    auto inherit = [&]() -> std::optional<engine::Color> {
        return colorStack.empty() ? std::nullopt : colorStack.back();
    };
    for (std::size_t i = 0; i < markup.size();) {
        const char c = markup[i];
        if (c == '&') {
            std::string_view rest = markup.substr(i);
            // The decoded character goes straight to the output and is not scanned again, so an
            // escaped '<' cannot open a tag. An '&' that starts none of the three is shown as it
            // is.
            if (StartsWith(rest, "&lt;")) { parsed.visible += '<'; i += 4; continue; }
            if (StartsWith(rest, "&gt;")) { parsed.visible += '>'; i += 4; continue; }
            if (StartsWith(rest, "&amp;")) { parsed.visible += '&'; i += 5; continue; }
        }
        if (c == '<') {
            const std::size_t close = markup.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = markup.substr(i + 1, close - i - 1);
                bool known = false;
                for (std::string_view style : kStyles) known = known || tag == style;
                if (StartsWith(tag, "size=")) known = true;
                if (StartsWith(tag, "color=")) {
                    closeRun();
                    const std::optional<engine::Color> color = ParseColor(TagValue(tag, 5));
                    // An unknown value still pushes an entry, a copy of the colour around it, so
                    // that its closing tag pops this entry and not the outer colour.
                    colorStack.push_back(color ? color : inherit());
                    runStart = parsed.visible.size();
                    known = true;
                } else if (tag == "/color") {
                    closeRun();
                    if (!colorStack.empty()) colorStack.pop_back();
                    runStart = parsed.visible.size();
                }
                if (StartsWith(tag, "link=")) {
                    // Links do not nest: a new one ends the one still open, so their ranges never
                    // overlap.
                    if (inLink) parsed.links.back().last = parsed.visible.size();
                    parsed.links.push_back({TagValue(tag, 4), parsed.visible.size(), parsed.visible.size(), {}});
                    inLink = true;
                    known = true;
                } else if (tag == "/link") {
                    if (inLink) parsed.links.back().last = parsed.visible.size();
                    inLink = false;
                    known = true;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unknown tag just the '<' is taken as text and scanning goes on right behind it,
        // so a real tag further in is still found: "<x<b>" shows "<x".
        parsed.visible += c;
        ++i;
    }
    // A link or colour left open runs to the end of the text.
    if (inLink) parsed.links.back().last = parsed.visible.size();
    closeRun();
    for (Link& link : parsed.links) link.text = parsed.visible.substr(link.first, link.last - link.first);
    return parsed;
}

}  // namespace platform::ui
