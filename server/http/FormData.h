#pragma once
// application/x-www-form-urlencoded and query strings: "+" is a space, "%XX"
// a byte; a later duplicate key replaces an earlier one. A malformed escape
// is an error, not a guess, and so is a decoded text that is not UTF-8.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

class FormError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A decoded key, value or path that is not well-formed UTF-8.
class NotUtf8Error : public FormError {
public:
    NotUtf8Error() : FormError("a text is not UTF-8") {}
};

std::string PercentDecode(std::string_view text, bool plusIsSpace);
std::map<std::string, std::string> ParseForm(std::string_view text);
// Every field in the order sent, duplicates kept.
std::vector<std::pair<std::string, std::string>> ParseFormFields(std::string_view text);

}  // namespace server
