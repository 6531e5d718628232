#pragma once
// Reading X.509 certificates (PEM or DER) for public-key pinning.

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::net {

class CertificateError : public std::runtime_error {
public:
    explicit CertificateError(const std::string& message) : std::runtime_error(message) {}
};

class X509 {
public:
    // The certificate's public key (the bits of its subjectPublicKey, e.g.
    // the DER RSAPublicKey for RSA) as upper-case hexadecimal text. Throws
    // CertificateError when the bytes are no certificate.
    static std::string PublicKeyHex(std::string_view pemOrDer);
    // The certificate in DER form.
    static std::string ToDer(std::string_view pemOrDer);
};

}  // namespace platform::net
