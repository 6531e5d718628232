#include "server/backend/JsonFields.h"

#include "server/backend/ApiError.h"
#include "server/backend/ReasonCodes.h"

namespace server::fields {

namespace {

[[noreturn]] void Refuse(const char* name, const char* problem) {
    throw ApiError(400, reason::kBadRequest, std::string("field '") + name + "' " + problem);
}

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
    const auto& text = value->get_ref<const std::string&>();
    if (text.size() > maxLength) throw ApiError(413, reason::kTooLarge, std::string("field '") + name + "' is too long");
    return text;
}

std::string OptionalText(const Json& from, const char* name, std::size_t maxLength) {
    const Json* value = Find(from, name);
    if (value == nullptr || value->is_null()) return {};
    return Text(from, name, maxLength);
}

std::int64_t Int(const Json& from, const char* name) {
    const Json* value = Find(from, name);
    if (value == nullptr) Refuse(name, "is missing");
    if (value->is_number_integer()) return value->get<std::int64_t>();
    if (value->is_number_float()) {
        const double number = value->get<double>();
        if (number == static_cast<double>(static_cast<std::int64_t>(number))) return static_cast<std::int64_t>(number);
    }
    Refuse(name, "must be a whole number");
}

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
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > maxBytes) throw ApiError(413, reason::kTooLarge, std::string("field '") + name + "' is too large");
    return text;
}

}  // namespace server::fields
