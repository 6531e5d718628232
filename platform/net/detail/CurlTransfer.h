#pragma once
// One libcurl easy handle set up from an HttpRequest, with the buffers that
// collect its answer. Used by the client's worker thread and by SendSync.

#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <curl/curl.h>
#include <openssl/x509.h>

#include <filesystem>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::net::detail {

// curl_global_init, once per process.
void EnsureCurl();

class CurlTransfer {
public:
    // `trustedCertificates`: a CA bundle replacing the system's, or empty.
    CurlTransfer(const HttpRequest& request, const std::filesystem::path& trustedCertificates);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return _curl; }
    // The response for the transfer's result code; moves the collected body out.
    HttpResponse Finish(CURLcode result);
    static HttpResponse Aborted();

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static CURLcode OnSslContext(CURL* curl, void* context, void* self);
    static int VerifyPeer(X509_STORE_CTX* store, void* self);

    CURL* _curl = nullptr;
    curl_slist* _headerList = nullptr;
    std::string _body;
    std::vector<HttpHeaders::Entry> _headers;
    std::string _statusLine;
    CertificateCheck _check;
    bool _checkRefused = false;
    std::size_t _maxBody = 0;
    std::shared_ptr<std::atomic<std::int64_t>> _receivedBytes;
    bool _bodyTooLong = false;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace platform::net::detail
