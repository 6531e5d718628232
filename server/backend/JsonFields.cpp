/*
 * Turns fields of a parsed request into checked C++ values, or ends the request with an ApiError
 * that names the field. The readers share one lookup, Find, and check the type before they touch
 * the value. Each optional reader handles only the absent or null case itself and leaves the rest
 * to its required counterpart, so a field that is present but mistyped is refused either way.
 * Wrong types and ranges give 400, while exceeded size limits give 413.
 */
#include "server/backend/JsonFields.h"

#include "server/backend/ApiError.h"
#include "server/backend/ReasonCodes.h"
#include "server/util/Utf8.h"

namespace server::fields {

namespace {

// Never returns, which lets the readers use the pointer from Find right after their null check.
[[noreturn]] void Refuse(const char* name, const char* problem) {
    throw ApiError(400, reason::kBadRequest, std::string("field '") + name + "' " + problem);
}

// Null means the field is absent or the parent is not an object. A field holding JSON null is
// still found: required readers refuse it as mistyped, optional ones treat it as absent. The
// pointer leads into the parent, which must outlive it.
const Json* Find(const Json& from, const char* name) {
    if (!from.is_object()) return nullptr;
    auto it = from.find(name);
    return it == from.end() ? nullptr : &*it;
}

}  // namespace

const Json& Object(const Json& from, const char* name) {
    const Json* value = Find(from, name);
    if (value == nullptr) Refuse(name, "is missing");
    if (!value->is_object()) Refuse(name, "must be an object");
    return *value;
}

// Checks the container and its item count only; callers must check the type of each item.
const Json& Array(const Json& from, const char* name, std::size_t maxItems) {
    const Json* value = Find(from, name);
    if (value == nullptr) Refuse(name, "is missing");
    if (!value->is_array()) Refuse(name, "must be an array");
    if (value->size() > maxItems) throw ApiError(413, reason::kTooLarge, std::string("field '") + name + "' has too many items");
    return *value;
}

std::string Text(const Json& from, const char* name, std::size_t maxLength) {
    const Json* value = Find(from, name);
    if (value == nullptr) Refuse(name, "is missing");
    if (!value->is_string()) Refuse(name, "must be a text");
    // The limit counts bytes, not characters: 128 bytes hold 64 letters of two bytes each. An
    // empty text passes.
    const auto& text = value->get_ref<const std::string&>();
    if (text.size() > maxLength) throw ApiError(413, reason::kTooLarge, std::string("field '") + name + "' is too long");
    if (!IsUtf8(text)) Refuse(name, "is not UTF-8 text");
    return text;
}

std::string OptionalText(const Json& from, const char* name, std::size_t maxLength) {
    const Json* value = Find(from, name);
    if (value == nullptr || value->is_null()) return {};
    return Text(from, name, maxLength);
}

std::int64_t Int(const Json& from, const char* name) {
    return IntIn(from, name, -kMaxWhole, kMaxWhole);
}

// Needs a max of at most kMaxWhole, because an oversized unsigned value is recognised only by
// falling outside the range.
std::int64_t IntIn(const Json& from, const char* name, std::int64_t min, std::int64_t max) {
    const Json* value = Find(from, name);
    if (value == nullptr) Refuse(name, "is missing");
    std::int64_t number = 0;
    if (value->is_number_unsigned()) {
        const auto whole = value->get<std::uint64_t>();
        // A value such as 2^64 - 1 would turn negative in a signed type, so it becomes kMaxWhole +
        // 1, which the range check below refuses.
        number = whole > static_cast<std::uint64_t>(kMaxWhole) ? kMaxWhole + 1 : static_cast<std::int64_t>(whole);
    } else if (value->is_number_integer()) {
        number = value->get<std::int64_t>();
    } else if (value->is_number_float()) {
        // Compared as a double first: a cast of one beyond the integer range would be undefined.
        const double real = value->get<double>();
        // Accepts 3.0 as 3 and refuses 3.5. The negated range test also catches NaN, and it must
        // stand before the cast.
        if (!(real >= -static_cast<double>(kMaxWhole) && real <= static_cast<double>(kMaxWhole)) ||
            real != static_cast<double>(static_cast<std::int64_t>(real))) {
            Refuse(name, "must be a whole number within 2^53");
        }
        number = static_cast<std::int64_t>(real);
    } else {
        Refuse(name, "must be a whole number");
    }
    if (number < min || number > max) {
        throw ApiError(400, reason::kBadRequest, std::string("field '") + name + "' must be from " +
                                                     std::to_string(min) + " to " + std::to_string(max));
    }
    return number;
}

// The fallback is returned as it is, without a range check.
std::int64_t OptionalInt(const Json& from, const char* name, std::int64_t fallback) {
    const Json* value = Find(from, name);
    if (value == nullptr || value->is_null()) return fallback;
    return Int(from, name);
}

bool Bool(const Json& from, const char* name) {
    const Json* value = Find(from, name);
    if (value == nullptr) Refuse(name, "is missing");
    if (!value->is_boolean()) Refuse(name, "must be true or false");
    return value->get<bool>();
}

bool OptionalBool(const Json& from, const char* name, bool fallback) {
    const Json* value = Find(from, name);
    if (value == nullptr || value->is_null()) return fallback;
    return Bool(from, name);
}

std::string Dump(const Json& value, std::size_t maxBytes, const char* name) {
    // Invalid UTF-8 inside the value is replaced instead of making dump throw. The size is
    // measured on the finished text, so the limit applies to what the caller stores.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > maxBytes) throw ApiError(413, reason::kTooLarge, std::string("field '") + name + "' is too large");
    return text;
}

}  // namespace server::fields
