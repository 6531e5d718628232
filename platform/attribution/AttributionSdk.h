#pragma once
// The install-attribution service's client library, as the game calls it:
// a debug flag, start with the developer key, the app id and the object that
// hears the install's conversion data, text-valued events, purchase
// validation, additional data attached to what the client reports, and the
// data-sharing filter.
//
// Protocol: call from the main thread. The callbacks (conversion data, app
// opening, purchase validation) arrive on the client's own thread, never
// inside the call that caused them; a receiver hands them on to the main
// thread itself. The client keeps its listeners alive while it may call them.

#include <map>
#include <memory>
#include <string>

namespace platform::attribution {

using TextMap = std::map<std::string, std::string>;

class IConversionDataListener {
public:
    virtual ~IConversionDataListener() = default;
    // The install's conversion data, a JSON object as text.
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class IValidateReceiptListener {
public:
    virtual ~IValidateReceiptListener() = default;
    virtual void didFinishValidateReceipt(const std::string& result) = 0;
    virtual void didFinishValidateReceiptWithError(const std::string& error) = 0;
};

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void setIsDebug(bool debug) = 0;
    virtual void initSDK(const std::string& devKey, const std::string& appId,
                         std::shared_ptr<IConversionDataListener> listener) = 0;
    virtual void startSDK() = 0;
    virtual bool isInitialized() const = 0;
    virtual void sendEvent(const std::string& eventName, const TextMap& eventValues) = 0;
    virtual void validateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                              const std::string& purchaseData, const std::string& price,
                                              const std::string& currency, const TextMap& additionalParameters,
                                              std::shared_ptr<IValidateReceiptListener> listener) = 0;
    virtual void setAdditionalData(const TextMap& customData) = 0;
    virtual void setSharingFilterForAllPartners() = 0;
};

}  // namespace platform::attribution
