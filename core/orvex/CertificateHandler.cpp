/*
 * Compares the public key only, so a renewed certificate that keeps its key still matches.
 */
#include "core/orvex/CertificateHandler.h"

#include "platform/net/X509.h"

namespace Orvex::Utils {

bool CustomCertificateValidator::ValidateCertificate(std::string_view certificateData) const {
    return platform::net::X509::PublicKeyHex(certificateData) == _publicKey;
}

}  // namespace Orvex::Utils
