// The hosted backend's side of a purchase: "appstore/verify_purchase" checks
// a store receipt for the signed-in player before the game grants it. The
// answer names the product and price of the signed receipt, so what the game
// grants never rests on its own ids or prices.
#include "server/backend/BackendApi.h"
#include "server/backend/JsonFields.h"
#include "server/store/AppStore.h"

namespace server::store {

void RegisterAppStoreCheck(BackendApi& api, AppStore& store) {
    api.Add("appstore/verify_purchase", [&store](Call& call) {
        const std::string storeName = fields::Text(call.body, "store");
        const std::string receipt = fields::Text(call.body, "receipt", 8192);
        const std::string signature = fields::Text(call.body, "signature", 256);
        const AppStore::CheckedReceipt checked = store.Check(storeName, receipt, signature, call.profileId);
        return nlohmann::json{{"verified", true},
                              {"transactionId", checked.orderId},
                              {"productId", checked.storeId},
                              {"priceAmountMicros", checked.priceMicros},
                              {"currency", checked.currency},
                              {"checks", checked.checks}};
    });
}

}  // namespace server::store
