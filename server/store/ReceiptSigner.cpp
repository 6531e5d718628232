/*
 * Loads or creates the store's private key once, in the constructor, then signs and checks byte
 * strings with it. Signatures travel as base64 text, so Sign ends in Base64 and Verify begins with
 * Unbase64. The key sits behind a private struct, which keeps the OpenSSL types out of the header.
 * Sign throws when OpenSSL fails, while Verify answers such a failure with false.
 */
#include "server/store/ReceiptSigner.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <sys/stat.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace server::store {

struct ReceiptSigner::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

namespace {

// Null means that the file could not be opened, and the constructor answers it by calling MakeKey.
// A file that opens but has no readable PEM key throws instead, so it is not overwritten.
EVP_PKEY* ReadKey(const std::filesystem::path& file) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return nullptr;
    EVP_PKEY* key = PEM_read_PrivateKey(in, nullptr, nullptr, nullptr);
    std::fclose(in);
    if (!key) throw std::runtime_error("store key: " + file.string() + " holds no private key");
    return key;
}

EVP_PKEY* MakeKey(const std::filesystem::path& file) {
    EVP_PKEY* key = nullptr;
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    if (!context || EVP_PKEY_keygen_init(context) != 1 || EVP_PKEY_keygen(context, &key) != 1) {
        EVP_PKEY_CTX_free(context);
        throw std::runtime_error("store key: key generation failed");
    }
    EVP_PKEY_CTX_free(context);
    // Created with the owner's rights only, before a byte is written.
    const mode_t previous = ::umask(077);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ::umask(previous);
    if (!out || PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        if (out) std::fclose(out);
        EVP_PKEY_free(key);
        throw std::runtime_error("store key: cannot write " + file.string());
    }
    std::fclose(out);
    ::chmod(file.c_str(), 0600);
    return key;
}

std::string Base64(const std::vector<unsigned char>& bytes) {
    // Every 3 bytes, or part of 3, take 4 characters: a 64-byte signature gives 4 * 22 = 88.
    // EVP_EncodeBlock also writes a closing zero byte, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

bool Unbase64(std::string_view text, std::vector<unsigned char>& bytes) {
    if (text.empty() || text.size() % 4 != 0 || text.size() > 1024) return false;
    bytes.assign(text.size() / 4 * 3, 0);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) return false;
    // EVP_DecodeBlock counts padding as decoded zero bytes, so they are taken off here: 88
    // characters ending in "==" give 66 bytes, then 64.
    std::size_t size = static_cast<std::size_t>(length);
    if (text.ends_with("==")) size -= 2;
    else if (text.ends_with("=")) size -= 1;
    bytes.resize(size);
    return true;
}

}  // namespace

ReceiptSigner::ReceiptSigner(const std::filesystem::path& keyFile) : _key(std::make_unique<Key>()) {
    _key->pkey = ReadKey(keyFile);
    if (!_key->pkey) _key->pkey = MakeKey(keyFile);
}

// Defined here because unique_ptr needs the complete Key to delete it, and the header only
// declares that type.
ReceiptSigner::~ReceiptSigner() = default;

std::string ReceiptSigner::Sign(std::string_view data) const {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    std::vector<unsigned char> signature(64);
    std::size_t length = signature.size();
    // The digest type is null because Ed25519 does its own hashing and takes the whole message in
    // one call.
    const bool signedOk = context && EVP_DigestSignInit(context, nullptr, nullptr, nullptr, _key->pkey) == 1 &&
                          EVP_DigestSign(context, signature.data(), &length,
                                         reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    EVP_MD_CTX_free(context);
    if (!signedOk) throw std::runtime_error("store key: signing failed");
    signature.resize(length);
    return Base64(signature);
}

bool ReceiptSigner::Verify(std::string_view data, std::string_view signatureBase64) const {
    std::vector<unsigned char> signature;
    if (!Unbase64(signatureBase64, signature)) return false;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Only a result of 1 counts as valid; OpenSSL reports a mismatch or an error with other
    // values.
    const bool valid = context && EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, _key->pkey) == 1 &&
                       EVP_DigestVerify(context, signature.data(), signature.size(),
                                        reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    EVP_MD_CTX_free(context);
    return valid;
}

}  // namespace server::store
