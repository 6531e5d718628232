#pragma once
// application/x-www-form-urlencoded and query strings: "+" is a space, "%XX"
// a byte; a later duplicate key replaces an earlier one. A malformed escape
// is an error, not a guess.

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

std::string PercentDecode(std::string_view text, bool plusIsSpace);
std::map<std::string, std::string> ParseForm(std::string_view text);
// Every field in the order sent, duplicates kept.
std::vector<std::pair<std::string, std::string>> ParseFormFields(std::string_view text);

}  // namespace server
