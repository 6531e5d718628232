/*
 * Builds a store's own product id from the prefix table; when a store is listed twice, its first
 * entry wins.
 */
#include "meta/store/StoreRecords.h"

#include "core/text/EnumInfo.h"

namespace meta {

std::string CustomStorePrefixes::GetCustomProductId(std::string_view storeId, const std::string& productId) const {
    for (const CustomStorePrefix& entry : Prefixes) {
        if (core::detail::NamesEqual(entry.StoreId, storeId, true)) return entry.Prefix + productId;
    }
    return productId;
}

}  // namespace meta
