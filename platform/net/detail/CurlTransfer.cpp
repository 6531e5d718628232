#include "platform/net/detail/CurlTransfer.h"

#include "platform/net/detail/HeaderLine.h"
#include "platform/net/detail/OpenSsl.h"

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <mutex>
#include <stdexcept>

namespace platform::net::detail {

namespace {

bool IsBodyFailure(CURLcode result) {
    return result == CURLE_BAD_CONTENT_ENCODING || result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED;
}

}  // namespace

void EnsureCurl() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("Cannot start libcurl");
    });
}

CurlTransfer::CurlTransfer(const HttpRequest& request, const std::filesystem::path& trustedCertificates)
    : _check(request.GetCertificateCheck()) {
    EnsureCurl();
    _curl = curl_easy_init();
    if (!_curl) throw std::runtime_error("Cannot create a transfer");
    curl_easy_setopt(_curl, CURLOPT_URL, request.Url().c_str());
    curl_easy_setopt(_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_curl, CURLOPT_ERRORBUFFER, _errorBuffer);
    // Only the web's own schemes, also after a redirect: an address from outside
    // must not reach files or other protocols.
    curl_easy_setopt(_curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(_curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(_curl, CURLOPT_TIMEOUT, static_cast<long>(request.TimeoutSeconds()));
    curl_easy_setopt(_curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trustedCertificates.empty()) {
        curl_easy_setopt(_curl, CURLOPT_CAINFO, trustedCertificates.c_str());
        curl_easy_setopt(_curl, CURLOPT_CAPATH, static_cast<char*>(nullptr));
    }
    _maxBody = request.MaxBodyBytes();
    _receivedBytes = request.ReceivedBytesCounter();
    curl_easy_setopt(_curl, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_easy_setopt(_curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_curl, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(_curl, CURLOPT_HEADERDATA, this);

    bool hasContentType = false;
    for (const auto& [name, value] : request.Headers()) {
        hasContentType = hasContentType || HttpHeaders::NamesEqual(name, "Content-Type");
        _headerList = curl_slist_append(_headerList, (name + ": " + value).c_str());
    }
    switch (request.Method()) {
        case HttpMethod::Get: curl_easy_setopt(_curl, CURLOPT_HTTPGET, 1L); break;
        case HttpMethod::Head: curl_easy_setopt(_curl, CURLOPT_NOBODY, 1L); break;
        case HttpMethod::Post:
        case HttpMethod::Put:
            if (request.Method() == HttpMethod::Put) curl_easy_setopt(_curl, CURLOPT_CUSTOMREQUEST, "PUT");
            curl_easy_setopt(_curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body().size()));
            curl_easy_setopt(_curl, CURLOPT_COPYPOSTFIELDS, request.Body().data());
            _headerList = curl_slist_append(_headerList, "Expect:");
            if (!hasContentType) _headerList = curl_slist_append(_headerList, "Content-Type:");
            break;
    }
    if (_headerList) curl_easy_setopt(_curl, CURLOPT_HTTPHEADER, _headerList);

    if (_check) {
        // A pinned connection is made for this request alone: no reused
        // connection and no resumed TLS session may skip the check.
        curl_easy_setopt(_curl, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(_curl, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(_curl, CURLOPT_SSL_SESSIONID_CACHE, 0L);
        curl_easy_setopt(_curl, CURLOPT_SSL_CTX_FUNCTION, &CurlTransfer::OnSslContext);
        curl_easy_setopt(_curl, CURLOPT_SSL_CTX_DATA, this);
    }
}

CurlTransfer::~CurlTransfer() {
    curl_easy_cleanup(_curl);
    curl_slist_free_all(_headerList);
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    if (transfer->_maxBody != 0 && size * count > transfer->_maxBody - transfer->_body.size()) {
        transfer->_bodyTooLong = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer->_body.append(data, size * count);
    if (transfer->_receivedBytes) transfer->_receivedBytes->fetch_add(static_cast<std::int64_t>(size * count));
    return size * count;
}

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    ReadHeaderLine(std::string_view(data, size * count), transfer->_headers, transfer->_statusLine);
    return size * count;
}

CURLcode CurlTransfer::OnSslContext(CURL*, void* context, void* self) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), &CurlTransfer::VerifyPeer, self);
    return CURLE_OK;
}

// The standard chain validation first; the extra check only sees what passed.
int CurlTransfer::VerifyPeer(X509_STORE_CTX* store, void* self) {
    int verified = X509_verify_cert(store);
    if (verified <= 0) return verified;
    auto* transfer = static_cast<CurlTransfer*>(self);
    ::X509* leaf = X509_STORE_CTX_get0_cert(store);
    bool accepted = false;
    try {
        PeerCertificate peer{DerOf(leaf), PublicKeyHexOf(leaf)};
        accepted = transfer->_check(peer);
    } catch (...) {
        accepted = false;
    }
    if (accepted) return 1;
    transfer->_checkRefused = true;
    X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
    return 0;
}

HttpResponse CurlTransfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(_curl, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    HttpOutcome outcome;
    if (result == CURLE_OK || IsBodyFailure(result)) {
        if (status >= 400) {
            outcome = HttpOutcome::HttpError;
            error = _statusLine.empty() ? "HTTP " + std::to_string(status) : _statusLine;
        } else if (result == CURLE_OK) {
            outcome = HttpOutcome::Success;
        } else {
            outcome = HttpOutcome::BodyFailure;
        }
    } else {
        outcome = HttpOutcome::ConnectionFailure;
    }
    if (_bodyTooLong && outcome == HttpOutcome::BodyFailure) {
        error = "The body is longer than " + std::to_string(_maxBody) + " bytes";
    }
    if (result != CURLE_OK && error.empty()) {
        error = _errorBuffer[0] ? std::string(_errorBuffer) : std::string(curl_easy_strerror(result));
        if (_checkRefused) error = "The certificate check refused the server's certificate (" + error + ")";
    }
    if (outcome == HttpOutcome::ConnectionFailure) status = 0;  // what arrived is no usable response
    HttpHeaders headers;
    for (auto& [name, value] : _headers) headers.Add(std::move(name), std::move(value));
    return HttpResponse(outcome, status, std::move(headers), std::move(_body), std::move(error));
}

HttpResponse CurlTransfer::Aborted() {
    return HttpResponse(HttpOutcome::ConnectionFailure, 0, {}, {}, "Request aborted");
}

}  // namespace platform::net::detail
