#pragma once
// The store's signing key: Ed25519, kept as a PEM file beside the database
// (mode 0600), made at the first start. Receipts are signed with it, and the
// backend's check verifies them with it; nothing else reads the file and
// the key never leaves the process.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace server::store {

class ReceiptSigner {
public:
    // Reads the key, or makes and writes one when the file is missing.
    // Throws std::runtime_error when the file exists but holds no key.
    explicit ReceiptSigner(const std::filesystem::path& keyFile);
    ~ReceiptSigner();
    ReceiptSigner(const ReceiptSigner&) = delete;
    ReceiptSigner& operator=(const ReceiptSigner&) = delete;

    // The signature of the bytes, in base64.
    std::string Sign(std::string_view data) const;
    // False for a signature that is no base64 or does not match.
    bool Verify(std::string_view data, std::string_view signatureBase64) const;

private:
    struct Key;
    std::unique_ptr<Key> _key;
};

}  // namespace server::store
