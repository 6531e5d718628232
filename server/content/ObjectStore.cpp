/*
 * Stores and removes files on behalf of signed requests. HandleTest fills the table of key pairs,
 * and Handle looks the caller's pair up there, recomputes the signature and touches the disk only
 * after signature, bucket and body digest have all passed. The mutex guards that table alone; file
 * work runs without it, and uploads rely on a rename to appear whole.
 */
#include "server/content/ObjectStore.h"

#include "server/auth/Crypto.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <fstream>
#include <optional>
#include <random>

namespace server {

namespace {

// Each digest byte gives two lower-case digits, high half first, so 0x3C becomes "3c" and the 32
// bytes of SHA-256 become 64 characters.
std::string ObjectHmacHex(std::string_view key, std::string_view message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), digest, &length);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 0x0F]);
    }
    return hex;
}

// The fields own their text because Handle parses a temporary header string that is gone once the
// statement ends; views would dangle.
struct StoreAuthorization {
    std::string credential;
    std::string signature;
};

// Parts may come in either order, unknown ones are skipped and a repeated one replaces the
// earlier. Both values must be non-empty, or the whole header counts as absent.
std::optional<StoreAuthorization> ParseStoreAuthorization(std::string_view header) {
    constexpr std::string_view kScheme = "STORE-HMAC-SHA256 ";
    if (!header.starts_with(kScheme)) return std::nullopt;
    header.remove_prefix(kScheme.size());
    StoreAuthorization result;
    while (!header.empty()) {
        const auto comma = header.find(',');
        std::string_view part = header.substr(0, comma);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        // 11 and 10 are the lengths of "Credential=" and "Signature="; they must change together
        // with those names.
        if (part.starts_with("Credential=")) result.credential = part.substr(11);
        else if (part.starts_with("Signature=")) result.signature = part.substr(10);
        header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
    }
    if (result.credential.empty() || result.signature.empty()) return std::nullopt;
    return result;
}

bool PlainKeyPart(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.front() != '.' &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// A key made of plain parts; `folderKey` is set for one ending in "/".
bool SafeObjectKey(std::string_view key, bool& folderKey) {
    // One trailing slash is taken off before the parts are checked: "a/b/" is checked as "a/b"
    // with the flag set, while "/" alone becomes empty and is refused.
    folderKey = !key.empty() && key.back() == '/';
    if (folderKey) key.remove_suffix(1);
    if (key.empty()) return false;
    while (!key.empty()) {
        const auto slash = key.find('/');
        if (!PlainKeyPart(key.substr(0, slash))) return false;
        key = slash == std::string_view::npos ? std::string_view() : key.substr(slash + 1);
        // A slash with nothing after it would otherwise end the loop as a success. This refuses
        // "a//", which is "a/" once its last slash is gone.
        if (slash != std::string_view::npos && key.empty()) return false;
    }
    return true;
}

}  // namespace

ObjectStore::ObjectStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

HttpResponse ObjectStore::HandleTest(const HttpRequest& request) {
    if (request.path != "/test/objects/keys" || request.method != "POST")
        return HttpResponse::Text(404, "no such test call");
    // With exceptions off, malformed JSON yields a discarded value, which is not an object and so
    // gets the same 400.
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object()) return HttpResponse::Text(400, "the body must be a JSON object");
    const std::string access = body.value("accessKey", "");
    const std::string secret = body.value("secretKey", "");
    const std::string bucket = body.value("bucket", "");
    bool folderKey = false;
    // The bucket must be a single part because Handle cuts the path at its first slash; a name
    // containing one could never match.
    if (access.empty() || secret.empty() || !SafeObjectKey(bucket, folderKey) || folderKey ||
        bucket.find('/') != std::string::npos) {
        return HttpResponse::Text(400, "accessKey, secretKey and a plain bucket name are needed");
    }
    std::lock_guard lock(_mutex);
    // Registering an access key again replaces its secret and bucket, so a key opens one bucket at
    // a time.
    _keys[access] = {secret, bucket};
    return HttpResponse::Json(200, "{}");
}

HttpResponse ObjectStore::Handle(const HttpRequest& request) {
    if (request.method != "PUT" && request.method != "DELETE") return HttpResponse::Text(405, "use PUT or DELETE");
    std::string_view rest = std::string_view(request.path).substr(std::string_view("/objects/").size());
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos) return HttpResponse::Text(404, "no object key");
    // "/objects/b/x/y.png" gives bucket "b" and key "x/y.png"; later slashes belong to the key.
    const std::string bucket(rest.substr(0, slash));
    const std::string key(rest.substr(slash + 1));
    bool folderKey = false;
    if (!SafeObjectKey(key, folderKey)) return HttpResponse::Text(400, "the key is not a plain relative path");

    const auto authorization = ParseStoreAuthorization(request.Header("authorization").value_or(""));
    const std::string date = request.Header("x-store-date").value_or("");
    const std::string digest = request.Header("x-content-sha256").value_or("");
    if (!authorization || date.empty() || digest.empty())
        return HttpResponse::Text(403, "the request is not signed");
    KeyPair pair;
    {
        // The pair is copied out so that the hashing and file work below need no lock, and a new
        // registration cannot change it midway.
        std::lock_guard lock(_mutex);
        auto it = _keys.find(authorization->credential);
        if (it == _keys.end()) return HttpResponse::Text(403, "unknown access key");
        pair = it->second;
    }
    // The path is signed in its percent-decoded form, so a client signs "a b", not "a%20b".
    const std::string expected = ObjectHmacHex(pair.secret, request.method + "\n" + request.path + "\n" + date + "\n" + digest);
    if (!crypto::SameSecret(expected, authorization->signature))
        return HttpResponse::Text(403, "the signature does not match");
    if (pair.bucket != bucket) return HttpResponse::Text(403, "the key may not write this bucket");
    // The digest header is itself signed, so matching it ties the body to the signature. It is
    // needed on a DELETE too.
    if (digest != "UNSIGNED-PAYLOAD" && digest != crypto::Sha256Hex(request.body))
        return HttpResponse::Text(400, "the body digest does not match");

    // The bucket is not part of the file path: the same key in two buckets names the same file.
    const std::filesystem::path file = _folder / key;
    std::error_code error;
    if (request.method == "DELETE") {
        // A folder is no object; neither is a link.
        const auto status = std::filesystem::symlink_status(file, error);
        // remove also returns false, without an error, when the file is already gone; only a real
        // error gives 500. Folder keys, folders and links are left alone and still answer 204.
        if (!folderKey && std::filesystem::is_regular_file(status) && !std::filesystem::remove(file, error) && error)
            return HttpResponse::Text(500, "the object cannot be removed");
        return HttpResponse::Text(204, "");
    }
    if (folderKey) return HttpResponse::Text(400, "an object key cannot end in /");
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return HttpResponse::Text(500, "the object cannot be stored");
    // Readers of the content server never see half an object.
    const std::filesystem::path part = file.string() + ".part" + crypto::RandomToken(4);
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(request.body.data(), static_cast<std::streamsize>(request.body.size()));
        if (!out) {
            std::filesystem::remove(part, error);
            return HttpResponse::Text(500, "the object cannot be stored");
        }
    }
    // The part file lies beside its target, so the rename stays in one folder and replaces an
    // earlier object in a single step.
    std::filesystem::rename(part, file, error);
    if (error) {
        std::filesystem::remove(part, error);
        return HttpResponse::Text(500, "the object cannot be stored");
    }
    return HttpResponse::Text(200, "");
}

}  // namespace server
