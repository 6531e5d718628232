#pragma once
// Utilities of the desktop store integration: currency symbols and cultures
// of ISO codes, prices of the store's inventory, and the backend's replies
// to desktop store calls. A reply is read as its one record by field names;
// nothing in the data picks a type.

#include "core/culture/Decimal.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace meta {

class SteamHelper {
public:
    struct PriceData {
        double Price = 0;
        double ReferencePrice = 0;
        std::string SteamId;
        std::string Currency;

        PriceData() = default;
        // The two texts are hundredths (current culture's digits).
        PriceData(std::string_view price, std::string_view referencePrice, std::string steamId, std::string currency);
    };
    struct ProductInventory {
        std::string ProductName;
        PriceData Data;
        ProductInventory() = default;
        ProductInventory(std::string itemId, PriceData data) : ProductName(std::move(itemId)), Data(std::move(data)) {}
    };
    struct TransactionSummary {
        std::optional<std::string> OrderId;
        std::optional<std::string> TransId;
        std::int32_t SteamErrorCode = 0;
        TransactionSummary() = default;
        TransactionSummary(std::optional<std::string> orderId, std::optional<std::string> transId, std::int32_t errorCode)
            : OrderId(std::move(orderId)), TransId(std::move(transId)), SteamErrorCode(errorCode) {}
    };

    class BrainCloudSteamResponseInfo {
    public:
        BrainCloudSteamResponseInfo() = default;
        explicit BrainCloudSteamResponseInfo(nlohmann::json data);

        const nlohmann::json& Data() const { return _data; }
        std::int32_t Status = 0;
        bool Processed() const { return _processed; }
        std::int32_t ResultCode() const { return _resultCode; }
        const std::optional<std::string>& ErrorMessage() const { return _errorMessage; }
        const std::optional<std::string>& TransactionId() const { return _transactionId; }

        bool IsResultCodeOk() const { return _resultCode == 0; }
        bool TryGetProductInventory(std::map<std::string, PriceData>& inventory) const;
        bool TryGetTransactionSummary(TransactionSummary& summary) const;
        // The reply's one record ({"status": .., "data": {..}}); true when its status is 200.
        static bool TryParse(std::string_view text, std::optional<BrainCloudSteamResponseInfo>& response);

    private:
        nlohmann::json _data = nlohmann::json::object();
        bool _processed = false;
        std::int32_t _resultCode = -1;
        std::optional<std::string> _errorMessage;
        std::optional<std::string> _transactionId;
    };

    // The symbol of the first region using the code ("€" for "EUR"); the
    // code itself when none does; empty (logged) for an empty code.
    static std::string CurrencySymbol(std::string_view currencyCode);
    // The name of the first culture whose region uses the code, else the default.
    static std::string CurrencyCulture(std::string_view currencyCode, const std::string& defaultCulture);
};

}  // namespace meta
