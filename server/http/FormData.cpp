/*
 * Splits form text into fields and decodes each key and value separately. Splitting comes before
 * decoding, so an escaped "&" or "=" stays part of the data. Errors are thrown, and no partial
 * result is returned.
 */
#include "server/http/FormData.h"

#include "server/util/Utf8.h"

namespace server {

std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must exist: "%4" has size 2, and 0 + 2 >= 2 throws, while "%4A" passes
            // and gives 4 * 16 + 10 = 74, "J".
            if (i + 2 >= text.size()) throw FormError("broken percent escape");
            const int high = hex(text[i + 1]), low = hex(text[i + 2]);
            if (high < 0 || low < 0) throw FormError("broken percent escape");
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    // Checked only on the whole text, as one character may span several escapes, such as "%C3%A9".
    if (!IsUtf8(out)) throw NotUtf8Error();
    return out;
}

std::map<std::string, std::string> ParseForm(std::string_view text) {
    std::map<std::string, std::string> fields;
    for (auto& [key, value] : ParseFormFields(text)) fields[std::move(key)] = std::move(value);
    return fields;
}

std::vector<std::pair<std::string, std::string>> ParseFormFields(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!text.empty()) {
        const auto end = text.find('&');
        std::string_view pair = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Empty pairs are skipped, so "a=1&&b" gives a with "1" and b with an empty value.
        if (pair.empty()) continue;
        // Only the first "=" separates: "a=b=c" has the value "b=c".
        const auto equals = pair.find('=');
        std::string key = PercentDecode(pair.substr(0, equals), true);
        std::string value = equals == std::string_view::npos ? std::string() : PercentDecode(pair.substr(equals + 1), true);
        fields.emplace_back(std::move(key), std::move(value));
    }
    return fields;
}

}  // namespace server
