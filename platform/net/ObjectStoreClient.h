#pragma once
// A client of an object store: PUT and DELETE of objects of a bucket,
// addressed path-style (<service>/<bucket>/<key>). Every request is signed:
// "Authorization: STORE-HMAC-SHA256 Credential=<access key>,
// Signature=<hex>", the signature being HMAC-SHA256 with the secret key over
// "<method>\n<path>\n<date>\n<body digest>"; the path is the decoded URL
// path, the date "X-Store-Date" (UTC, ISO 8601 basic form) and the body
// digest "X-Content-Sha256" (SHA-256 hex of the body, or "UNSIGNED-PAYLOAD"
// when payload signing is off). The secret never leaves the process and no
// message of this client holds it or a signature.
//
// The calls block their thread for the whole transfer; one client may be
// used from several threads at once. Failures throw ObjectStoreError.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::net {

class HttpClient;

class ObjectStoreError : public std::runtime_error {
public:
    ObjectStoreError(const std::string& message, long status) : std::runtime_error(message), _status(status) {}
    // The HTTP status of the refusal, 0 when the server was not reached.
    long Status() const { return _status; }

private:
    long _status;
};

struct ObjectStoreCredentials {
    std::string AccessKey;
    std::string SecretKey;
};

class ObjectStoreClient {
public:
    struct Options {
        // The store's address up to the bucket, e.g. "http://127.0.0.1:8640/objects".
        std::string ServiceUrl;
        std::string Region = "local-1";
        bool SignPayload = true;
        int TimeoutSeconds = 60;
    };

    ObjectStoreClient(ObjectStoreCredentials credentials, Options options);
    ~ObjectStoreClient();
    ObjectStoreClient(const ObjectStoreClient&) = delete;
    ObjectStoreClient& operator=(const ObjectStoreClient&) = delete;

    // `acl` goes out as "X-Store-Acl" when not empty ("public-read").
    void PutObject(const std::string& bucket, const std::string& key, std::string bytes, const std::string& acl = {});
    // Deleting a key that is not there succeeds.
    void DeleteObject(const std::string& bucket, const std::string& key);
    const Options& GetOptions() const { return _options; }

private:
    void Send(std::string_view method, const std::string& bucket, const std::string& key, std::string body,
              const std::string& acl);

    ObjectStoreCredentials _credentials;
    Options _options;
    struct Transport;
    std::unique_ptr<Transport> _transport;
};

// Uploads files with at most `maxConcurrent` requests at once; blocks until
// all have ended and then throws the first failure, if any.
class TransferUtility {
public:
    struct Upload {
        std::filesystem::path File;
        std::string Key;
    };
    TransferUtility(ObjectStoreClient& client, int maxConcurrent = 5);
    void UploadAll(const std::string& bucket, const std::vector<Upload>& uploads, const std::string& acl);
    // The most requests that ran at once in the last UploadAll.
    int PeakConcurrency() const { return _peak; }

private:
    ObjectStoreClient& _client;
    int _maxConcurrent;
    int _peak = 0;
};

// HMAC-SHA256 of `message` under `key`, lower-case hex.
std::string HmacSha256Hex(std::string_view key, std::string_view message);
// SHA-256 of the bytes, lower-case hex.
std::string Sha256Hex(std::string_view bytes);
// The signature of a request as the store checks it.
std::string ObjectStoreSignature(std::string_view secretKey, std::string_view method, std::string_view path,
                                 std::string_view date, std::string_view bodyDigest);

}  // namespace platform::net
