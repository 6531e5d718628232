/*
 * Signs object store requests and sends them over a blocking HTTP client. PutObject and
 * DeleteObject both end in Send, which builds the path, date and digest, signs them through
 * ObjectStoreSignature, and puts the same date and digest into the headers. TransferUtility
 * spreads a list of files over several threads that share one ObjectStoreClient, and reports the
 * first failure once its threads have ended.
 */
#include "platform/net/ObjectStoreClient.h"

#include "platform/dispatch/MainThreadDispatcher.h"
#include "platform/net/HttpClient.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <ctime>
#include <exception>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

namespace platform::net {

namespace {

std::string StoreHex(const unsigned char* bytes, unsigned int length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kDigits[bytes[i] >> 4]);
        hex.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return hex;
}

// Letters, digits, "-._~" and "/" stay; every other byte becomes "%XX".
std::string StoreEncodePath(std::string_view path) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned loop variable matters: isalnum is undefined for negative values other than EOF,
    // and the shift below must give 0 to 15. A blank, 0x20, becomes "%20".
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out.push_back(static_cast<char>(c));
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 0x0F];
        }
    }
    return out;
}

std::string StoreUtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    // gmtime_r fills a local struct, so parallel uploads do not share the static result that
    // gmtime uses.
    gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}

// Loads the whole file into memory, so several uploads at once hold several files. The status is 0
// because no server was involved.
std::string StoreReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ObjectStoreError("cannot read " + file.string(), 0);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Handing in a digest buffer keeps OpenSSL from falling back to a static one that threads
    // would share.
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
             message.size(), digest, &length) == nullptr) {
        throw std::runtime_error("HMAC-SHA256 is not available in this build of the crypto library");
    }
    return StoreHex(digest, length);
}

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available in this build of the crypto library");
    return StoreHex(digest, length);
}

// Order and separators are part of the signed text: four parts joined by single newlines, with
// none after the digest. A change here must match what the server computes.
std::string ObjectStoreSignature(std::string_view secretKey, std::string_view method, std::string_view path,
                                 std::string_view date, std::string_view bodyDigest) {
    std::string message;
    message.append(method).append("\n").append(path).append("\n").append(date).append("\n").append(bodyDigest);
    return HmacSha256Hex(secretKey, message);
}

// Defined here so that the header needs only a forward declaration of HttpClient. The dispatcher
// stands first because http is constructed with it and must be destroyed before it.
struct ObjectStoreClient::Transport {
    // SendSync never goes through the dispatcher; the client needs one all the same.
    platform::dispatch::MainThreadDispatcher dispatcher;
    HttpClient http{dispatcher};
};

ObjectStoreClient::ObjectStoreClient(ObjectStoreCredentials credentials, Options options)
    : _credentials(std::move(credentials)), _options(std::move(options)), _transport(std::make_unique<Transport>()) {
    while (!_options.ServiceUrl.empty() && _options.ServiceUrl.back() == '/') _options.ServiceUrl.pop_back();
}

// The destructor sits where Transport is a complete type, which the unique_ptr needs in order to
// delete it.
ObjectStoreClient::~ObjectStoreClient() = default;

void ObjectStoreClient::PutObject(const std::string& bucket, const std::string& key, std::string bytes,
                                  const std::string& acl) {
    Send("PUT", bucket, key, std::move(bytes), acl);
}

void ObjectStoreClient::DeleteObject(const std::string& bucket, const std::string& key) {
    // The empty body is still digested when payload signing is on, and the empty acl leaves out
    // its header.
    Send("DELETE", bucket, key, {}, {});
}

void ObjectStoreClient::Send(std::string_view method, const std::string& bucket, const std::string& key,
                             std::string body, const std::string& acl) {
    if (_options.ServiceUrl.empty()) throw ObjectStoreError("no object store address is set", 0);
    if (bucket.empty()) throw ObjectStoreError("no bucket is set", 0);
    // The path part of the service address, as the server sees it.
    std::string servicePath;
    if (auto scheme = _options.ServiceUrl.find("://"); scheme != std::string::npos) {
        auto slash = _options.ServiceUrl.find('/', scheme + 3);
        if (slash != std::string::npos) servicePath = _options.ServiceUrl.substr(slash);
    }
    const std::string objectPath = "/" + bucket + "/" + key;
    const std::string date = StoreUtcStamp();
    // The digest has to be taken before the body is moved into the request below.
    const std::string digest = _options.SignPayload ? Sha256Hex(body) : "UNSIGNED-PAYLOAD";
    // The signature covers the decoded path, while the URL carries the encoded one: key "a b" is
    // signed as "/bucket/a b" and sent as "/bucket/a%20b".
    const std::string signature =
        ObjectStoreSignature(_credentials.SecretKey, method, servicePath + objectPath, date, digest);
    const std::string url = _options.ServiceUrl + StoreEncodePath(objectPath);
    HttpRequest request = method == "PUT" ? HttpRequest::Put(url, std::move(body), "application/octet-stream")
                                          : HttpRequest::Delete(url);
    request.SetHeader("X-Store-Date", date);
    request.SetHeader("X-Content-Sha256", digest);
    request.SetHeader("Authorization",
                      "STORE-HMAC-SHA256 Credential=" + _credentials.AccessKey + ", Signature=" + signature);
    if (!acl.empty()) request.SetHeader("X-Store-Acl", acl);
    request.SetTimeoutSeconds(_options.TimeoutSeconds);
    const HttpResponse response = _transport->http.SendSync(request);
    // Only the first 200 bytes of the reply go into the message, which keeps a large error page
    // out of it.
    if (!response.IsSuccess()) {
        // The reply's text names the fault; the request's headers stay out.
        throw ObjectStoreError(std::string(method) + " " + bucket + "/" + key + " failed (" +
                                   ToString(response.Outcome()) + " " + std::to_string(response.StatusCode()) +
                                   "): " + response.Body().substr(0, 200),
                               response.StatusCode());
    }
}

// A limit below 1 is raised to 1, since with no threads UploadAll would return without sending
// anything.
TransferUtility::TransferUtility(ObjectStoreClient& client, int maxConcurrent)
    : _client(client), _maxConcurrent(maxConcurrent < 1 ? 1 : maxConcurrent) {}

void TransferUtility::UploadAll(const std::string& bucket, const std::vector<Upload>& uploads, const std::string& acl) {
    std::atomic<std::size_t> next{0};
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    auto worker = [&] {
        // The atomic counter hands each index to exactly one worker, so no file is sent twice.
        for (std::size_t i = next++; i < uploads.size(); i = next++) {
            {
                // After a failure no worker starts another file, though uploads already running
                // are completed. Files not yet started are skipped.
                std::lock_guard lock(failureMutex);
                if (failure) return;
            }
            const int now = ++running;
            // Raises the peak without a lock. A failed exchange reloads `seen`: with now at 3 and
            // another thread having stored 4, the loop ends and 4 stays.
            for (int seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {
            }
            try {
                // The file is read inside the try as well, because an exception leaving a thread
                // function would terminate the process.
                _client.PutObject(bucket, uploads[i].Key, StoreReadFile(uploads[i].File), acl);
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
            --running;
        }
    };
    // Two uploads under a limit of 5 start two threads; an empty list starts none and leaves a
    // peak of 0.
    const std::size_t threads = std::min<std::size_t>(static_cast<std::size_t>(_maxConcurrent), uploads.size());
    std::vector<std::thread> pool;
    for (std::size_t i = 0; i < threads; ++i) pool.emplace_back(worker);
    // The workers use this function's locals by reference, so they must all end first. After the
    // joins, `failure` can be read without the mutex.
    for (auto& thread : pool) thread.join();
    // Stored before the rethrow so that PeakConcurrency also describes a run that failed.
    _peak = peak.load();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace platform::net
