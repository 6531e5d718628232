#pragma once
// The service addresses and links the game reads, held by the pack manager's
// installer asset. Every value comes from the asset; nothing changes them at
// run time. Addresses are joined directly to the game version text, so the
// server addresses end with "/".

#include "platform/json/Json.h"

#include <string>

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

    const std::string& GetPackServer() const { return UrlGcdnPackServer; }
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(UrlSettings, UrlFirebaseSendEmailFunction, UrlBackendServer, UrlPackServer,
                                  UrlGcdnPackServer, GcdnUploadServerUrl, UrlPrivacy, UrlTermsOfService, SupportEmail,
                                  UrlReportServer, S3CommonDirectory, FacebookSocialUrl, InstagramSocialUrl,
                                  TwitterSocialUrl)

}  // namespace online
