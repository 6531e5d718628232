/*
 * Sends one plain-text mail through libcurl. Send checks its arguments first, since the helpers
 * put them unescaped into the URL, the envelope and the header lines; BuildMessage then composes
 * the whole message in memory, and libcurl fetches it piece by piece through ReadUpload during a
 * blocking transfer. Bad arguments and failed transfers are reported as SmtpError.
 */
#include "platform/net/SmtpClient.h"

#include "platform/net/detail/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>

namespace platform::net {

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Each three bytes form a 24-bit number that is cut into four 6-bit digits: "Man" becomes "TWFu".
// A shorter rest is padded with "=", so "Ma" gives "TWE=" and "M" gives "TQ==".
std::string Base64(std::string_view bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += alphabet[(n >> 6) & 63];
        out += alphabet[n & 63];
    }
    if (i < bytes.size()) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// A bare address "local@domain": no blanks, brackets, commas or control bytes.
bool IsAddress(std::string_view address) {
    // Needs exactly one "@" with at least one character on each side. Bytes from 0x80 up are let
    // through.
    auto at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 >= address.size()) return false;
    if (address.find('@', at + 1) != std::string_view::npos) return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F || c == '<' || c == '>' || c == ',' || c == ';' || c == '"' || c == '(' ||
               c == ')' || c == '\\';
    });
}

// Refuses characters that would end or divide the host part of the URL built in Send. A colon
// passes, so that IPv6 addresses can be given.
bool IsHost(std::string_view host) {
    if (host.empty()) return false;
    return std::none_of(host.begin(), host.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F || c == '/' || c == '@' || c == '?' || c == '#' || c == '\\';
    });
}

// Text beyond ASCII becomes a MIME encoded word: "é" in UTF-8 gives "=?UTF-8?B?w6k=?=".
std::string HeaderText(std::string_view text) {
    return IsAscii(text) ? std::string(text) : "=?UTF-8?B?" + Base64(text) + "?=";
}

// Relies on Send having checked the addresses and the subject, as they enter the header lines
// unescaped. The body needs no such check: Base64 hides its line breaks and any leading dots.
std::string BuildMessage(std::string_view from, const std::vector<std::string>& to, std::string_view subject,
                         std::string_view body) {
    char date[64];
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    // UTC time is required here because the format below states a fixed "+0000" offset.
    gmtime_r(&now, &utc);
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    std::string recipients;
    for (const auto& address : to) recipients += (recipients.empty() ? "" : ", ") + address;
    std::string message = "Date: " + std::string(date) + "\r\nFrom: " + std::string(from) + "\r\nTo: " + recipients +
                          "\r\nSubject: " + HeaderText(subject) +
                          "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                          "Content-Transfer-Encoding: base64\r\n\r\n";
    std::string encoded = Base64(body);
    // MIME allows at most 76 characters in an encoded line: 100 characters give lines of 76 and
    // 24. An empty body adds none.
    for (std::size_t i = 0; i < encoded.size(); i += 76) message += encoded.substr(i, 76) + "\r\n";
    return message;
}

// The offset never passes data.size(), which keeps the subtraction in ReadUpload from wrapping.
struct Upload {
    std::string data;
    std::size_t offset = 0;
};

// Called by libcurl until it returns 0, which marks the end of the data. With 100 bytes and room
// for 64, the calls return 64, 36 and 0.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* self) {
    auto* upload = static_cast<Upload*>(self);
    std::size_t n = std::min(size * count, upload->data.size() - upload->offset);
    std::memcpy(buffer, upload->data.data() + upload->offset, n);
    upload->offset += n;
    return n;
}

struct CurlFree {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

struct ListFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

void SmtpClient::Send(std::string_view server, int port, std::string_view user, std::string_view password,
                      std::string_view from, const std::vector<std::string>& to, std::string_view subject,
                      std::string_view body, bool useTls, int timeoutSeconds) {
    if (!IsHost(server)) throw SmtpError("SMTP server \"" + std::string(server) + "\" is not a host name");
    if (port < 1 || port > 65535) throw SmtpError("SMTP port " + std::to_string(port) + " is out of range");
    if (!IsAddress(from)) throw SmtpError("Sender address \"" + std::string(from) + "\" is malformed");
    if (to.empty()) throw SmtpError("A mail needs at least one recipient");
    for (const auto& address : to) {
        if (!IsAddress(address)) throw SmtpError("Recipient address \"" + address + "\" is malformed");
    }
    // The subject becomes one header line; a line break in it would start a further header or the
    // body.
    if (subject.find_first_of("\r\n") != std::string_view::npos) throw SmtpError("The subject holds a line break");
    if (timeoutSeconds < 0) throw SmtpError("SMTP time-out " + std::to_string(timeoutSeconds) + " is negative");
    // Either value alone is enough for the refusal. Mail without a login may still go out
    // unencrypted.
    if (!useTls && (!user.empty() || !password.empty())) {
        throw SmtpError("Refusing to send SMTP credentials without TLS");
    }

    detail::EnsureCurl();
    std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
    if (!curl) throw SmtpError("Cannot create an SMTP transfer");
    std::string host(server);
    // An IPv6 address needs brackets so that its colons are not mistaken for the port separator:
    // "::1" becomes "[::1]".
    if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
    std::string url = "smtp://" + host + ":" + std::to_string(port);
    std::string userText(user), passwordText(password), sender = "<" + std::string(from) + ">";
    std::unique_ptr<curl_slist, ListFree> recipients;
    // The append returns the head of the list, so ownership is released for the call and taken
    // back with its result.
    for (const auto& address : to) recipients.reset(curl_slist_append(recipients.release(), ("<" + address + ">").c_str()));
    Upload upload{BuildMessage(from, to, subject, body)};
    // Starts out zeroed so that the error path can tell whether libcurl wrote a message of its
    // own.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp");
    // Keeps libcurl from using signals for its time-outs, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    // A value of 0 means no time limit to libcurl.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (useTls) curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!userText.empty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, userText.c_str());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, passwordText.c_str());
    }
    // These set the envelope, which decides delivery; the From and To lines in the message are
    // separate text made from the same addresses.
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, sender.c_str());
    // libcurl keeps pointers to this list and to the upload instead of copying them, so both must
    // live until the transfer has ended.
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &ReadUpload);
    curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);

    CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK) {
        throw SmtpError("SMTP send to " + std::string(server) + ":" + std::to_string(port) + " failed: " +
                        (errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(result))));
    }
}

}  // namespace platform::net
