/*
 * Numbers the reasons a purchase can fail and registers their names for turning a value into text.
 * The low values are what a buy request's failure callback receives, either from checks made
 * before the store is asked or translated from the store's own reason.
 */
#pragma once
// Why a purchase did not go through, as the store's callers learn it. The
// values from 101 are the desktop store's result codes; nothing here
// produces them.

#include "core/text/EnumInfo.h"

namespace meta {

// The numbers differ from those of the platform layer's PurchaseFailureReason, so a store reason
// must go through StorePurchaseManager::GetFailureReason and not through a cast.
enum class BuyRequestFailureReason : int {
    // Given by BuyProductID before the store is asked, when the product is unknown or not for
    // sale; ProductUnavailable is the store's own refusal. Being zero, it is also what a
    // value-initialized reason reads as.
    ProductNotAvailable = 0,
    NotInitialized = 1,
    Exception = 2,
    // The fallback for a store reason that GetFailureReason does not know.
    FailedToPurchase = 3,
    ProductUnavailable = 4,
    DuplicateTransaction = 5,
    ExistingPurchasePending = 6,
    PaymentDeclined = 7,
    PurchasingUnavailable = 8,
    SignatureInvalid = 9,
    Unknown = 10,
    UserCancelled = 11,
    Steam_Success = 101,
    Steam_OperationFailed = 102,
    Steam_InvalidParameter = 103,
    Steam_InternalError = 104,
    Steam_UserNotApproved = 105,
    Steam_TransactionAlreadyCommitted = 106,
    Steam_UserNotLoggedIn = 107,
    Steam_CurrencyNotMatch = 108,
    Steam_AccountNotExistOrUnavailable = 109,
    Steam_TransactionDeniedUser = 110,
    Steam_TransactionDeniedUserRestrictedCountry = 111,
    Steam_TransactionDeniedUserBillingNotActive = 112,
    Steam_BillingNotTypeGAME = 113,
    Steam_BillingDisputeOrChargeback = 114,
    Steam_BillingNotTypeSTEAM = 115,
    Steam_UserAlreadyBilling = 116,
    Steam_InsufficientFunds = 200,
    Steam_TimeLimitExceeded = 201,
    Steam_AccountDisabled = 202,
    Steam_AccountNotAllowedPurchase = 203,
    Steam_TransactionDeniedFraudDetection = 204,
    Steam_NoCachedPaymentMethod = 205,
    Steam_TransactionSpendingLimitBilling = 206,
    Steam_UserHasPendingTransaction = 207,
};

}  // namespace meta

// The members are listed a second time by hand, so one added to or renamed in the enum has to be
// changed here too.
CORE_ENUM_MEMBERS(meta::BuyRequestFailureReason, ProductNotAvailable, NotInitialized, Exception, FailedToPurchase,
                  ProductUnavailable, DuplicateTransaction, ExistingPurchasePending, PaymentDeclined,
                  PurchasingUnavailable, SignatureInvalid, Unknown, UserCancelled, Steam_Success,
                  Steam_OperationFailed, Steam_InvalidParameter, Steam_InternalError, Steam_UserNotApproved,
                  Steam_TransactionAlreadyCommitted, Steam_UserNotLoggedIn, Steam_CurrencyNotMatch,
                  Steam_AccountNotExistOrUnavailable, Steam_TransactionDeniedUser,
                  Steam_TransactionDeniedUserRestrictedCountry, Steam_TransactionDeniedUserBillingNotActive,
                  Steam_BillingNotTypeGAME, Steam_BillingDisputeOrChargeback, Steam_BillingNotTypeSTEAM,
                  Steam_UserAlreadyBilling, Steam_InsufficientFunds, Steam_TimeLimitExceeded, Steam_AccountDisabled,
                  Steam_AccountNotAllowedPurchase, Steam_TransactionDeniedFraudDetection,
                  Steam_NoCachedPaymentMethod, Steam_TransactionSpendingLimitBilling,
                  Steam_UserHasPendingTransaction)
