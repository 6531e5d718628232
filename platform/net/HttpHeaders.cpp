/*
 * Keeps header lines as name/value pairs in arrival order and finds them by a linear scan that
 * ignores ASCII letter case. Has goes through Get, and both Get and GetAll compare with
 * NamesEqual, so the lookups agree on which names are the same.
 */
#include "platform/net/HttpHeaders.h"

namespace platform::net {

namespace {
// Folds only A to Z and ignores the process locale; bytes above 0x7F come back unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool HttpHeaders::NamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

void HttpHeaders::Add(std::string name, std::string value) { _entries.emplace_back(std::move(name), std::move(value)); }

bool HttpHeaders::Has(std::string_view name) const { return Get(name).has_value(); }

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& [key, value] : _entries) {
        if (NamesEqual(key, name)) return value;
    }
    return std::nullopt;
}

std::vector<std::string> HttpHeaders::GetAll(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : _entries) {
        if (NamesEqual(key, name)) values.push_back(value);
    }
    return values;
}

}  // namespace platform::net
