#pragma once
// The service addresses and links the game reads, held by the pack manager's
// installer asset. Every value comes from the asset; nothing changes them at
// run time. Addresses are joined directly to the game version text, so the
// content server's addresses end with "/"; they are https, or http to this
// machine (any other is refused when the asset is loaded: CheckedAddresses).

#include "platform/json/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace online {

struct UrlSettings {
    std::string UrlFirebaseSendEmailFunction;
    // The maker's own web service.
    std::string UrlBackendServer;
    // The content server in its object-storage form.
    std::string UrlPackServer;
    // The same content server through the delivery network.
    std::string UrlGcdnPackServer;
    std::string GcdnUploadServerUrl;
    std::string UrlPrivacy;
    std::string UrlTermsOfService;
    std::string SupportEmail;
    std::string UrlReportServer;
    // The common directory on the content server.
    std::string S3CommonDirectory = "common";
    std::string FacebookSocialUrl;
    std::string InstagramSocialUrl;
    std::string TwitterSocialUrl;
    // The hosts whose https pages a remote promotion may open.
    std::vector<std::string> PromoLinkHosts;

    const std::string& GetPackServer() const { return UrlGcdnPackServer; }

    // What is wrong with a content server address (empty: none is set, which
    // is allowed), or nothing.
    static std::optional<std::string> ContentServerProblem(std::string_view address);
    // The settings with every refused content server address (UrlGcdnPackServer,
    // UrlPackServer) emptied, each refusal logged as an error naming the field.
    static UrlSettings CheckedAddresses(UrlSettings settings);
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(UrlSettings, UrlFirebaseSendEmailFunction, UrlBackendServer, UrlPackServer,
                                  UrlGcdnPackServer, GcdnUploadServerUrl, UrlPrivacy, UrlTermsOfService, SupportEmail,
                                  UrlReportServer, S3CommonDirectory, FacebookSocialUrl, InstagramSocialUrl,
                                  TwitterSocialUrl, PromoLinkHosts)

}  // namespace online
