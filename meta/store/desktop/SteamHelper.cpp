/*
 * Reads the backend's replies to store calls and turns currency codes into symbols and cultures.
 * TryParse takes the raw text and builds a response from its data record; the response picks out
 * the simple fields at once, while the inventory and the transaction summary are read from the
 * kept JSON on request. The Try methods catch exceptions derived from std::exception, log them and
 * return false, whereas the PriceData constructor lets a bad number throw.
 */
#include "meta/store/desktop/SteamHelper.h"

#include "core/culture/CurrencyFormatter.h"
#include "core/logging/LogSystem.h"
#include "meta/store/desktop/SteamInAppWrapper.h"
#include "meta/store/desktop/SteamManager.h"

#include <charconv>
#include <set>
#include <stdexcept>

namespace meta {

namespace {

// Digits with either decimal mark, as the store's texts come.
double SteamNumber(std::string_view text) {
    // Works on a copy, as a comma becomes a point: "1,99" gives 1.99. Grouped digits are refused,
    // since "1,234.50" becomes "1.234.50" and the parse stops at the second point.
    std::string digits(text);
    for (char& c : digits) {
        if (c == ',') c = '.';
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing text such as "199 USD", and an empty text fails with an error
    // code.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw std::invalid_argument("not a number: " + digits);
    }
    return value;
}

std::optional<std::string> SteamText(const nlohmann::json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Walks nested objects key by key; a missing key or a non-object on the way gives null. The
// pointer leads into the given JSON and is valid only while that lives unchanged.
const nlohmann::json* SteamPath(const nlohmann::json& json, std::initializer_list<const char*> path) {
    const nlohmann::json* node = &json;
    for (const char* key : path) {
        if (!node->is_object()) return nullptr;
        const auto it = node->find(key);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

}  // namespace

SteamHelper::PriceData::PriceData(std::string_view price, std::string_view referencePrice, std::string steamId,
                                  std::string currency)
    : Price(SteamNumber(price) / 100), ReferencePrice(SteamNumber(referencePrice) / 100), SteamId(std::move(steamId)),
      Currency(std::move(currency)) {}

// Fields that are missing or of the wrong type keep their defaults. A reply without an integer
// resultCode thus stays at -1 and IsResultCodeOk is false. Data that is no object is replaced by
// an empty one, so the later lookups find nothing.
SteamHelper::BrainCloudSteamResponseInfo::BrainCloudSteamResponseInfo(nlohmann::json data)
    : _data(data.is_object() ? std::move(data) : nlohmann::json::object()) {
    if (const auto it = _data.find("processed"); it != _data.end() && it->is_boolean()) _processed = it->get<bool>();
    if (const auto it = _data.find("resultCode"); it != _data.end() && it->is_number_integer()) {
        _resultCode = it->get<std::int32_t>();
    }
    _errorMessage = SteamText(_data, "errorMessage");
    _transactionId = SteamText(_data, "transactionId");
}

bool SteamHelper::BrainCloudSteamResponseInfo::TryGetProductInventory(std::map<std::string, PriceData>& inventory) const {
    inventory.clear();
    try {
        const auto it = _data.find("productInventory");
        if (it == _data.end() || !it->is_array()) throw std::invalid_argument("no productInventory");
        // Entries gather in a local map and move out only when all were read, so one bad entry
        // leaves the caller's map empty rather than half filled.
        std::map<std::string, PriceData> read;
        for (const auto& item : *it) {
            const std::string name = item.at("ProductName").get<std::string>();
            const auto& data = item.at("PriceData");
            PriceData price;
            // These prices are taken as they stand, without the division by 100 of the text
            // constructor. A missing field takes the default, but one of the wrong type throws.
            price.Price = data.value("Price", 0.0);
            price.ReferencePrice = data.value("ReferencePrice", 0.0);
            price.SteamId = data.value("SteamId", std::string());
            price.Currency = data.value("Currency", std::string());
            if (!read.emplace(name, price).second) throw std::invalid_argument("duplicate product " + name);
        }
        inventory = std::move(read);
        return true;
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("SteamHelper: product inventory not read: ") + error.what());
        return false;
    }
}

// Missing parts are no failure: with no summary at all the result is true, with both ids empty and
// error code 0.
bool SteamHelper::BrainCloudSteamResponseInfo::TryGetTransactionSummary(TransactionSummary& summary) const {
    summary = {};
    try {
        TransactionSummary read;
        if (const auto* order = SteamPath(_data, {"transactionSummary", "params", "orderid"})) {
            // An id sent as a number is kept as its text, so 123 becomes "123".
            read.OrderId = order->is_string() ? order->get<std::string>() : order->dump();
        }
        if (const auto* trans = SteamPath(_data, {"transactionSummary", "params", "transid"})) {
            read.TransId = trans->is_string() ? trans->get<std::string>() : trans->dump();
        }
        if (const auto* code = SteamPath(_data, {"transactionSummary", "error", "errorcode"})) {
            read.SteamErrorCode = code->get<std::int32_t>();
        }
        summary = std::move(read);
        return true;
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("SteamHelper: transaction summary not read: ") + error.what());
        return false;
    }
}

// False has two meanings, told apart by response: empty when the text could not be read, filled
// when the backend answered with a status other than 200. A missing status counts as 0, and so as
// false.
bool SteamHelper::BrainCloudSteamResponseInfo::TryParse(std::string_view text,
                                                         std::optional<BrainCloudSteamResponseInfo>& response) {
    response.reset();
    try {
        const auto json = nlohmann::json::parse(text);
        if (!json.is_object()) throw std::invalid_argument("not one record");
        BrainCloudSteamResponseInfo info(json.contains("data") ? json.at("data") : nlohmann::json::object());
        info.Status = json.value("status", 0);
        const bool ok = info.Status == 200;
        response = std::move(info);
        return ok;
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("SteamHelper: reply not read: ") + error.what());
        return false;
    }
}

std::string SteamHelper::CurrencySymbol(std::string_view currencyCode) {
    if (currencyCode.empty()) {
        core::LogSystem::Error("SteamUtils.CurrencySymbol: currency is null or empty");
        return {};
    }
    return core::CurrencyFormatter::CurrencySymbol(currencyCode);
}

// An unknown code is not logged here; it falls back to the caller's default.
std::string SteamHelper::CurrencyCulture(std::string_view currencyCode, const std::string& defaultCulture) {
    std::string culture = core::CurrencyFormatter::CultureFor(currencyCode);
    return culture.empty() ? defaultCulture : culture;
}

// Both SteamManager answers are fixed at false, so this is false too.
bool SteamInAppWrapper::InitializedAndOverlayEnabled() {
    return SteamManager::Initialized() && SteamManager::IsOverlayEnabled();
}

std::string SteamInAppWrapper::LocalizePrice(double) const { return {}; }
std::string SteamInAppWrapper::LocalizePrice(const core::Decimal&) const { return {}; }
void SteamInAppWrapper::UpdateCurrency(const std::map<std::string, SteamHelper::PriceData>&) {}

}  // namespace meta
