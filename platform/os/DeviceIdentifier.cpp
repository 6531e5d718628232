/*
 * Derives a stable identifier for one application from the machine id found on disk.
 * DeviceUniqueIdentifier reads the id and feeds it to AppSpecificIdentifier, which keys an HMAC
 * with it. Both steps pass their text through WellFormedMachineId, and a failure in either travels
 * on as an empty string.
 */
#include "platform/os/DeviceIdentifier.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>

namespace platform::os {

namespace {

constexpr std::size_t kMachineIdDigits = 32;
constexpr char kHexDigits[] = "0123456789abcdef";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The 32 digits in lower case, or empty when `text` is anything else (one
// trailing line break allowed).
std::string WellFormedMachineId(std::string_view text) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    // The one line feed removed above is the only slack: 32 digits followed by "\r\n" leave 33
    // characters and are refused.
    if (text.size() != kMachineIdDigits) return {};
    std::string digits;
    digits.reserve(kMachineIdDigits);
    for (char c : text) {
        const int value = HexValue(c);
        if (value < 0) return {};
        digits += kHexDigits[value];
    }
    return digits;
}

}  // namespace

std::span<const std::filesystem::path> DefaultMachineIdFiles() {
    static const std::array<std::filesystem::path, 2> files{"/etc/machine-id", "/var/lib/dbus/machine-id"};
    return files;
}

std::string ReadMachineId(std::span<const std::filesystem::path> machineIdFiles) {
    for (const auto& file : machineIdFiles) {
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        // A well-formed file is 33 bytes; read a little more to see a longer one.
        std::string text(kMachineIdDigits + 2, '\0');
        // A file shorter than the buffer sets the stream's fail state, which is expected; gcount
        // tells how many bytes came.
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
        std::string id = WellFormedMachineId(text);
        // A malformed file does not end the search: the next one is tried.
        if (!id.empty()) return id;
    }
    return {};
}

std::string AppSpecificIdentifier(std::string_view machineId, std::string_view applicationId) {
    const std::string digits = WellFormedMachineId(machineId);
    if (digits.empty()) return {};
    std::array<unsigned char, kMachineIdDigits / 2> key{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        // Two digits make one byte: "a7" gives 10 * 16 + 7 = 167. HexValue can't return -1 here,
        // as the digits were checked above.
        key[i] = static_cast<unsigned char>(HexValue(digits[2 * i]) * 16 + HexValue(digits[2 * i + 1]));
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // The digest must hold at least the 16 bytes read below; SHA-256 gives 32, of which the second
    // half is dropped.
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(applicationId.data()), applicationId.size(), digest.data(),
             &length) == nullptr ||
        length < key.size()) {
        return {};
    }
    std::string text;
    text.reserve(kMachineIdDigits);
    for (std::size_t i = 0; i < key.size(); ++i) {
        text += kHexDigits[digest[i] >> 4];
        text += kHexDigits[digest[i] & 0x0F];
    }
    return text;
}

std::string DeviceUniqueIdentifier(std::string_view applicationId,
                                   std::span<const std::filesystem::path> machineIdFiles) {
    return AppSpecificIdentifier(ReadMachineId(machineIdFiles), applicationId);
}

}  // namespace platform::os
