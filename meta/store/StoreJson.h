#pragma once
// The field JSON forms of the store's records (designer assets, the
// profile's price list and deferred purchases); for sources only: it pulls
// in the JSON library.

#include "meta/store/BuyResultArgs.h"
#include "meta/store/StoreRecords.h"
#include "platform/json/Json.h"
#include "save/codecs/List.h"
#include "save/codecs/StructuredType.h"

namespace core {
// A price as its decimal text ("4.99"); a number is read by its text too.
template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void to_json(J& json, const Decimal& value) {
    json = value.ToString();
}
template <typename J, ::platform::json::detail::EnableIfJson<J> = 0>
inline void from_json(const J& json, Decimal& value) {
    if (!json.is_string() && !json.is_number()) throw ::platform::json::FieldError({}, "not a decimal number");
    try {
        value = Decimal::Parse(json.is_string() ? json.template get<std::string>() : json.dump());
    } catch (const std::exception&) {
        throw ::platform::json::FieldError({}, "not a decimal number");
    }
}
}  // namespace core

namespace meta {
PLATFORM_JSON_RECORD_WITH_DEFAULT(PremiumBoosterSubProduct, BoosterType, Count, IsInfinity)
PLATFORM_JSON_RECORD_WITH_DEFAULT(PremiumBonusSubProduct, BonusType, Count)
PLATFORM_JSON_RECORD_WITH_DEFAULT(PremiumProduct, Boosters, Bonuses, Coins, Id, EnergyHours, Label, Sprite, Type, Price,
                                  PriceTitle)
PLATFORM_JSON_RECORD_WITH_DEFAULT(HardProduct, Boosters, Bonuses, Id, Price)
PLATFORM_JSON_RECORD_WITH_DEFAULT(PremiumActualPrice, Id, PriceTitle, Price)
PLATFORM_JSON_RECORD_WITH_DEFAULT(PremiumMarketEconomics, Products, HardProducts)
PLATFORM_JSON_RECORD_WITH_DEFAULT(CustomStorePrefix, StoreId, Prefix)
PLATFORM_JSON_RECORD_WITH_DEFAULT(CustomStorePrefixes, Prefixes)
PLATFORM_JSON_RECORD_WITH_DEFAULT(BuyResultArgs, Id, Store, Receipt, Signature, CurrencyType, Price, FullReceipt,
                                  TransactionId, Payload, Validated)
}  // namespace meta

template <>
struct save::StructuredType<save::List<meta::BuyResultArgs>> {
    static constexpr std::string_view Name = "List<BuyResultArgs>";
};
