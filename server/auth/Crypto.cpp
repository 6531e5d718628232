/*
 * Produces random tokens, digests and password hashes as lower-case hex, and checks a password
 * against a stored hash. HashPassword draws a new salt and writes it with the iteration count
 * beside the derived key; VerifyPassword reads both back, derives again through Derive and
 * compares the two hex texts with SameSecret. A failed OpenSSL call throws, while a malformed
 * stored text only makes the check return false. The functions share no state between calls.
 */
#include "server/auth/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace server::crypto {

namespace {

// Used for new hashes only: VerifyPassword takes the count from the stored text, so changing this
// leaves existing hashes valid.
constexpr int kIterations = 60000;
constexpr std::size_t kHashBytes = 32;

std::string Hex(const unsigned char* bytes, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 15]);
    }
    return text;
}

// Returns an empty vector for an odd length or a character outside 0-9 and a-f, upper case
// included. VerifyPassword relies on empty meaning unusable.
std::vector<unsigned char> Unhex(std::string_view text) {
    std::vector<unsigned char> bytes;
    if (text.size() % 2 != 0) return bytes;
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = value(text[i]), low = value(text[i + 1]);
        if (high < 0 || low < 0) return {};
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return bytes;
}

std::string Derive(std::string_view password, const std::vector<unsigned char>& salt, int iterations) {
    unsigned char out[kHashBytes];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), sizeof out, out) != 1) {
        throw std::runtime_error("password hashing failed");
    }
    return Hex(out, sizeof out);
}

}  // namespace

std::string RandomToken(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) {
        throw std::runtime_error("no random bytes");
    }
    return Hex(buffer.data(), buffer.size());
}

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("digest failed");
    }
    return Hex(digest, size);
}

std::string HashPassword(std::string_view password) {
    std::vector<unsigned char> salt(16);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) throw std::runtime_error("no random bytes");
    return "pbkdf2-sha256$" + std::to_string(kIterations) + "$" + Hex(salt.data(), salt.size()) + "$" +
           Derive(password, salt, kIterations);
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
    // pbkdf2-sha256$<iterations>$<salt>$<hash>
    const std::string_view prefix = "pbkdf2-sha256$";
    if (!stored.starts_with(prefix)) return false;
    stored.remove_prefix(prefix.size());
    const auto first = stored.find('$');
    if (first == std::string_view::npos) return false;
    const auto second = stored.find('$', first + 1);
    if (second == std::string_view::npos) return false;
    int iterations = 0;
    for (char c : stored.substr(0, first)) {
        // The bound is tested before the digit is added, so the largest count that can pass is
        // 100,000,009, which still fits an int.
        if (c < '0' || c > '9' || iterations > 10'000'000) return false;
        iterations = iterations * 10 + (c - '0');
    }
    // An empty count field skips the loop and leaves 0, which is refused here.
    if (iterations < 1) return false;
    const auto salt = Unhex(stored.substr(first + 1, second - first - 1));
    if (salt.empty()) return false;
    return SameSecret(Derive(password, salt, iterations), stored.substr(second + 1));
}

bool SameSecret(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same number of bytes from both texts, so the lengths must match
    // first.
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace server::crypto
