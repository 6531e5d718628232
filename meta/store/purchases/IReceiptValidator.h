#pragma once
// The backend's check of a purchase's receipt before it is granted. The
// answer names the product (its store id) and the price of the signed
// receipt: what is granted follows it, never an id or price of the game's
// own. A check that could not be made (no sign-in, no answer) is
// ReceiptCheckException::Kind::Unreachable: the purchase stays pending and
// comes back; a refusal is Forged (the signature or the store) or Used (the
// transaction was granted before, or to another player).

#include "meta/store/BuyResultArgs.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace meta {

struct ReceiptCheck {
    std::string ProductStoreId;
    std::string TransactionId;
    std::int64_t PriceMicros = 0;
    std::string Currency;
};

class ReceiptCheckException : public std::runtime_error {
public:
    enum class Kind { Unreachable, Forged, Used };
    ReceiptCheckException(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}
    Kind kind;
};

class IReceiptValidator {
public:
    virtual ~IReceiptValidator() = default;
    using Verified = std::function<void(const ReceiptCheck&)>;
    using Refused = std::function<void(ReceiptCheckException::Kind kind, const std::string& why)>;
    // Exactly one of the two answers, later, on the main thread.
    virtual void Check(const BuyResultArgs& purchase, Verified verified, Refused refused) = 0;
};

}  // namespace meta
