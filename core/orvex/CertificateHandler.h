#pragma once
// Certificate handlers of the publisher's web library. The HTTP client asks
// a handler about the server's leaf certificate only after the platform's
// standard validation of the chain and host name has passed, so a handler can
// add a condition (public-key pinning) but can never accept a certificate the
// standard validation refused.

#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"

namespace Orvex::Utils {

class CertificateHandler {
public:
    virtual ~CertificateHandler() = default;
    // `certificateData`: the certificate the server presents (DER).
    virtual bool ValidateCertificate(std::string_view certificateData) const = 0;

    // The handler as the HTTP client's extra check. The handler must outlive
    // the requests it is set on.
    platform::net::CertificateCheck AsCertificateCheck() const {
        return [this](const platform::net::PeerCertificate& peer) { return ValidateCertificate(peer.Der); };
    }
};

// Accepts exactly the certificate whose public key, as upper-case hexadecimal
// text, equals the pinned key (character by character). A certificate that
// cannot be read throws platform::net::CertificateError, failing the request.
class CustomCertificateValidator final : public CertificateHandler {
public:
    explicit CustomCertificateValidator(std::string publicKey) : _publicKey(std::move(publicKey)) {}
    bool ValidateCertificate(std::string_view certificateData) const override;

private:
    std::string _publicKey;
};

// Pins nothing: the standard validation alone decides.
class AnyCertificateValidator final : public CertificateHandler {
public:
    bool ValidateCertificate(std::string_view) const override { return true; }
};

}  // namespace Orvex::Utils
