#include "platform/net/X509.h"

#include "platform/net/detail/OpenSsl.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace platform::net {

namespace {

struct CertificateFree {
    void operator()(::X509* certificate) const { X509_free(certificate); }
};
using CertificatePtr = std::unique_ptr<::X509, CertificateFree>;

CertificatePtr Read(std::string_view bytes) {
    ERR_clear_error();
    ::X509* certificate = nullptr;
    if (bytes.substr(0, 10) == "-----BEGIN") {
        BIO* bio = BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size()));
        if (bio) {
            certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
            BIO_free(bio);
        }
    } else {
        auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        certificate = d2i_X509(nullptr, &data, static_cast<long>(bytes.size()));
    }
    if (!certificate) throw CertificateError("Cannot read the certificate: " + detail::OpenSslErrorText());
    return CertificatePtr(certificate);
}

}  // namespace

std::string X509::PublicKeyHex(std::string_view pemOrDer) { return detail::PublicKeyHexOf(Read(pemOrDer).get()); }

std::string X509::ToDer(std::string_view pemOrDer) { return detail::DerOf(Read(pemOrDer).get()); }

}  // namespace platform::net
