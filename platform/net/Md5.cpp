/*
 * Computes MD5 digests through OpenSSL's EVP interface, from bytes in memory or from a file read
 * in pieces. Both public functions create a context, feed it and leave the finishing and hex
 * conversion to Md5HexOf. A failing OpenSSL call surfaces as std::runtime_error, and the
 * unique_ptr frees the context on that path too.
 */
#include "platform/net/Md5.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <vector>
#include <stdexcept>

namespace platform::net {

namespace {

// Finishes the digest, so the context takes no more data afterwards unless it is initialised
// again.
std::string Md5HexOf(EVP_MD_CTX* context) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context, digest, &length) != 1) throw std::runtime_error("MD5 digest failed");
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 0x0F]);
    }
    return hex;
}

}  // namespace

std::string Md5::HexDigestOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available in this build of the crypto library");
    std::vector<char> buffer(1 << 20);
    // The last read usually falls short and ends the loop, yet its bytes still count through
    // gcount: 1.5 MiB arrives as 1 MiB and then 0.5 MiB.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (in.gcount() > 0 && EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(in.gcount())) != 1)
            throw std::runtime_error("MD5 digest failed");
    }
    // Reaching the end also sets the fail bit, so only bad() tells a read error from a normal end.
    if (in.bad()) throw std::runtime_error("cannot read " + file.string());
    return Md5HexOf(context.get());
}

std::string Md5::HexDigest(std::string_view bytes) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("MD5 is not available in this build of the crypto library");
    }
    return Md5HexOf(context.get());
}

}  // namespace platform::net
