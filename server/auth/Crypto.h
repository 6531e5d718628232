#pragma once
// Secrets of the server: random tokens, their digests (only digests are
// stored, so a copied database holds no usable token) and salted password
// hashes (PBKDF2-HMAC-SHA256).

#include <string>
#include <string_view>

namespace server::crypto {

// `bytes` random bytes from the system's generator, as lower-case hex.
std::string RandomToken(std::size_t bytes = 32);
// SHA-256 of the text, lower-case hex.
std::string Sha256Hex(std::string_view text);
// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
std::string HashPassword(std::string_view password);
bool VerifyPassword(std::string_view password, std::string_view stored);
// Equal texts, compared in time that does not depend on where they differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace server::crypto
