#pragma once
// The object store under "/objects/<bucket>/<key>": PUT writes an object,
// DELETE removes it (a missing key, or a key ending in "/", is no error).
// Objects are files of the content server's folder, so what is uploaded is
// then served under "/cdn/<key>". Each request must be signed by a key pair
// that a test-only call registered for that bucket
// ("POST /test/objects/keys" {"accessKey", "secretKey", "bucket"}):
// "Authorization: STORE-HMAC-SHA256 Credential=<access key>,
// Signature=<hex>" over "<method>\n<path>\n<X-Store-Date>\n<X-Content-Sha256>"
// with HMAC-SHA256 under the secret key; the body digest must match the
// body unless it is "UNSIGNED-PAYLOAD". Refusals name no key or signature.
// Keys are relative paths without empty, "." , ".." or hidden parts.

#include "server/http/HttpMessage.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace server {

class ObjectStore {
public:
    explicit ObjectStore(std::filesystem::path folder);
    HttpResponse Handle(const HttpRequest& request);
    HttpResponse HandleTest(const HttpRequest& request);

private:
    struct KeyPair {
        std::string secret;
        std::string bucket;
    };
    std::filesystem::path _folder;
    std::mutex _mutex;
    std::map<std::string, KeyPair> _keys;
};

}  // namespace server
