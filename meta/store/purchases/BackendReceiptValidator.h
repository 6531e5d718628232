#pragma once
// The receipt check of the hosted backend ("appstore/verify_purchase",
// server/README.md): sent with the signed-in player's session through the
// backend client the boot keeps (BrainCloudInitializer::Wrapper). Neither
// the receipt nor the signature goes anywhere else.

#include "meta/store/purchases/IReceiptValidator.h"

namespace meta {

class BackendReceiptValidator final : public IReceiptValidator {
public:
    void Check(const BuyResultArgs& purchase, Verified verified, Refused refused) override;
};

}  // namespace meta
