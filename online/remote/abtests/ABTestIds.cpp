/*
 * Normalises test ids one character at a time, so building the text and comparing two ids share
 * the same rules.
 */
#include "online/remote/abtests/ABTestIds.h"

namespace online {

namespace {

bool IsUpperAscii(char c) { return c >= 'A' && c <= 'Z'; }
char LowerAscii(char c) { return IsUpperAscii(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Walks the normalised form of a text one character at a time.
class UnderscoredReader {
public:
    explicit UnderscoredReader(std::string_view text) : _text(text) {}
    bool AtEnd() const { return _index >= _text.size(); }
    char Next() {
        const char c = _text[_index];
        // The separator comes out first without moving the index; the flag makes the next call
        // return the letter. "MoreAds" gives m, o, r, e, _, a, d, s.
        if (!_separatorGiven && _index > 0 && IsUpperAscii(c)) {
            _separatorGiven = true;
            return '_';
        }
        _separatorGiven = false;
        ++_index;
        return LowerAscii(c);
    }

private:
    std::string_view _text;
    std::size_t _index = 0;
    bool _separatorGiven = false;
};

}  // namespace

std::string ToUnderscore(std::string_view id) {
    std::string text;
    text.reserve(id.size() + 8);
    UnderscoredReader reader(id);
    while (!reader.AtEnd()) text += reader.Next();
    return text;
}

bool SameTestId(std::string_view a, std::string_view b) noexcept {
    UnderscoredReader left(a);
    UnderscoredReader right(b);
    while (!left.AtEnd() && !right.AtEnd()) {
        if (left.Next() != right.Next()) return false;
    }
    // Both must end together: "more" against "more_ads" matches until the left one runs out, then
    // fails.
    return left.AtEnd() && right.AtEnd();
}

}  // namespace online
