#include "platform/ui/graphics/RichText.h"

#include <array>

namespace platform::ui {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The value of "<name=value>" without quotes.
std::string TagValue(std::string_view tag, std::size_t nameLength) {
    std::string_view value = tag.substr(nameLength + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

}  // namespace

std::string RichText::Escape(std::string_view plain) {
    std::string escaped;
    escaped.reserve(plain.size());
    for (char c : plain) {
        switch (c) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

RichText::Parsed RichText::Parse(std::string_view markup) {
    static constexpr std::array kStyles{"b", "/b", "i", "/i", "u", "/u", "s", "/s", "/size", "/color"};
    Parsed parsed;
    bool inLink = false;
    std::vector<std::string> open;  // the colour tags' values, innermost last
    auto colorChanged = [&parsed, &open] {
        const std::string current = open.empty() ? std::string() : open.back();
        const std::string before = parsed.colors.empty() ? std::string() : parsed.colors.back().color;
        if (!parsed.colors.empty() && parsed.colors.back().first == parsed.visible.size()) {
            parsed.colors.back().color = current;
            if (parsed.colors.size() >= 2 ? parsed.colors[parsed.colors.size() - 2].color == current
                                          : current.empty())
                parsed.colors.pop_back();
        } else if (current != before) {
            parsed.colors.push_back({parsed.visible.size(), current});
        }
    };
    for (std::size_t i = 0; i < markup.size();) {
        const char c = markup[i];
        if (c == '&') {
            std::string_view rest = markup.substr(i);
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
                if (StartsWith(tag, "color=")) {
                    open.push_back(TagValue(tag, 5));
                    colorChanged();
                    known = true;
                } else if (tag == "/color") {
                    if (!open.empty()) open.pop_back();
                    colorChanged();
                }
                if (StartsWith(tag, "size=")) known = true;
                if (StartsWith(tag, "link=")) {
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
        parsed.visible += c;
        ++i;
    }
    if (inLink) parsed.links.back().last = parsed.visible.size();
    for (Link& link : parsed.links) link.text = parsed.visible.substr(link.first, link.last - link.first);
    return parsed;
}

}  // namespace platform::ui
