/*
 * Turns certificates and OpenSSL's error queue into plain strings; the certificate helpers give an
 * empty string on failure.
 */
#include "platform/net/detail/OpenSsl.h"

#include <openssl/err.h>

namespace platform::net::detail {

std::string PublicKeyHexOf(const ::X509* certificate) {
    static const char* hex = "0123456789ABCDEF";
    const ASN1_BIT_STRING* key = X509_get0_pubkey_bitstr(certificate);
    std::string text;
    if (!key) return text;
    const unsigned char* data = ASN1_STRING_get0_data(key);
    int length = ASN1_STRING_length(key);
    text.reserve(static_cast<std::size_t>(length) * 2);
    for (int i = 0; i < length; ++i) {
        text += hex[data[i] >> 4];
        text += hex[data[i] & 0x0F];
    }
    return text;
}

std::string DerOf(::X509* certificate) {
    unsigned char* buffer = nullptr;
    // With a null buffer i2d_X509 allocates the output itself, so it must be released with
    // OPENSSL_free once copied.
    int length = i2d_X509(certificate, &buffer);
    if (length <= 0) return {};
    std::string der(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
    OPENSSL_free(buffer);
    return der;
}

std::string OpenSslErrorText() {
    std::string text;
    // ERR_get_error removes the oldest entry of this thread's queue and returns 0 when none is
    // left, which ends the loop.
    while (unsigned long code = ERR_get_error()) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        if (!text.empty()) text += "; ";
        text += buffer;
    }
    return text.empty() ? "unknown error" : text;
}

}  // namespace platform::net::detail
