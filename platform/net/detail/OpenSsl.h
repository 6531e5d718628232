#pragma once
// OpenSSL helpers shared by the certificate reader and the HTTP client.

#include <openssl/x509.h>

#include <string>

namespace platform::net::detail {

std::string PublicKeyHexOf(const ::X509* certificate);
std::string DerOf(::X509* certificate);
// The queued OpenSSL errors as one line (cleared), or "unknown error".
std::string OpenSslErrorText();

}  // namespace platform::net::detail
