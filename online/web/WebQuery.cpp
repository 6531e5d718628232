/*
 * Sends web service requests as form POSTs and turns the replies into text, JSON or typed records.
 * Query does the sending for the JSON variants too: it checks secret fields against the address,
 * starts FormPost as a routine on the runner and returns the promise that FormPost settles. The
 * JSON variants chain their parsing onto that promise, so a transport failure skips the parsing,
 * and a throw while parsing rejects the caller's promise. Both typed variants read the body
 * through ReadEnvelope.
 */
#include "online/web/WebQuery.h"

#include "core/logging/LogSystem.h"
#include "core/web/HttpSend.h"
#include "online/web/ReportInternal.h"
#include "online/web/ResultContainer.h"
#include "online/web/UserResponses.h"
#include "online/web/WebQueryExceptions.h"
#include "online/web/WebReplyReader.h"
#include "online/web/WebTransport.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/net/Gzip.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlPolicy.h"
#include "platform/routines/Routines.h"

#include <type_traits>

namespace online {
namespace {

using platform::json::Json;
using platform::net::HttpOutcome;
using platform::net::HttpRequest;
using platform::net::HttpResponse;
using platform::promise::Promise;
using platform::routines::Routine;

// The address without its query, for log lines.
std::string Shown(const std::string& url) { return url.substr(0, url.find('?')); }

// Both key and value must match exactly, case included; a request without this pair gets its body
// back untouched, even if that body is gzip.
bool AsksGzip(const WebFields& fields) {
    for (const auto& [key, value] : fields) {
        if (key == "format" && value == "gzip") return true;
    }
    return false;
}

// The address, fields and promise are taken by value because the routine is suspended during the
// request and outlives its caller's arguments. The client is only referenced and has to outlive
// the request. Each path through the body settles the promise, so a caller is not left waiting.
Routine FormPost(platform::net::HttpClient& client, std::string url, WebFields fields, Promise<std::string> promise) {
    try {
        HttpRequest request = HttpRequest::PostForm(url, fields);
        request.SetTimeoutSeconds(WebQuery::DefaultTimeout);
        request.SetMaxBodyBytes(WebQuery::MaxBodyBytes);
        const HttpResponse response = co_await core::SendRequest(client, std::move(request));
        switch (response.Outcome()) {
            case HttpOutcome::HttpError:
            case HttpOutcome::ConnectionFailure:
            case HttpOutcome::BodyFailure:
                core::LogSystem::Trace("[QUERY] " + Shown(url) + " failed: " + response.Error() + " " + response.Body());
                // Only an HTTP error has a status worth keeping; the other two failures share one
                // exception type.
                if (response.Outcome() == HttpOutcome::HttpError) {
                    promise.Reject(WebHttpException(response.StatusCode(), response.Error()));
                } else {
                    promise.Reject(WebNetworkException(response.Error()));
                }
                break;
            case HttpOutcome::Success:
                // Asking for gzip does not guarantee it, so the body itself is looked at too and a
                // plain reply passes through as it came.
                if (AsksGzip(fields) && platform::net::LooksGzipped(response.Body())) {
                    promise.Resolve(platform::net::Gunzip(response.Body(), WebQuery::MaxInflatedBytes));
                } else {
                    promise.Resolve(response.Body());
                }
                break;
        }
    } catch (const platform::net::GzipError& error) {
        // A corrupt or oversized archive is reported like a transport failure. The pending check
        // keeps a promise that was already settled from being settled twice.
        if (promise.IsPending()) promise.Reject(WebNetworkException(std::string("Reply cannot be unpacked: ") + error.what()));
    } catch (...) {
        if (promise.IsPending()) promise.Reject(std::current_exception());
    }
}

// Opens the envelope in a fixed order: JSON syntax, object, error flag, then data. Because the
// flag is tested before data is read, a failing reply gives the service's own message even when
// its data would not parse.
template <class T>
ResultContainer<T> ReadEnvelope(const std::string& body) {
    const Json reply = platform::json::Parse(body, "web service reply");
    if (!reply.is_object()) throw platform::json::JsonError("web service reply: expected object");
    ResultContainer<T> container;
    container.error = platform::json::Optional<bool>(reply, "error", false, "web service reply");
    container.error_message = platform::json::Optional<std::string>(reply, "error_message", "", "web service reply");
    if (container.error) throw WebQueryException(container.error_message);
    auto data = reply.find("data");
    // A missing key and an explicit null are treated alike: data stays empty and each caller
    // decides what that means.
    if (data != reply.end() && !data->is_null()) {
        container.data.emplace();
        web_reply::Read(*data, *container.data);
    }
    return container;
}

}  // namespace

// The comparison is case-sensitive and looks at the end of the name: "access_token" and "token"
// match, "token_id" and "Password" do not. A new secret field must fit this pattern to be covered
// by the check in Query.
bool WebQuery::IsSecretField(const std::string& name) { return name == "password" || name.ends_with("token"); }

Promise<std::string> WebQuery::Query(platform::engine::Behaviour& runner, std::string url, WebFields fields) {
    // Fields without secrets may go over plain http. The message names the first secret field but
    // leaves out its value, and Shown cuts the query part from the address, so the log line holds
    // neither.
    if (!platform::net::IsSecureOrLoopback(url)) {
        for (const auto& [key, value] : fields) {
            if (!IsSecretField(key)) continue;
            const std::string message = "Refused to send \"" + key + "\" to " + Shown(url) +
                                        ": only over https or to this machine";
            core::LogSystem::Warning("[QUERY] " + message);
            return Promise<std::string>::Rejected(WebQueryException(message));
        }
    }
    // The routine gets a copy that shares its state with the one returned, so settling it there
    // reaches the caller.
    auto promise = Promise<std::string>::Create();
    platform::routines::StartRoutine(
        runner, FormPost(WebTransport::Of(runner), std::move(url), std::move(fields), promise));
    return promise;
}

// Gives the whole document without interpreting an envelope; checking for an error flag is left to
// the caller.
Promise<Json> WebQuery::QueryJSON(platform::engine::Behaviour& runner, std::string url, WebFields fields) {
    return Query(runner, std::move(url), std::move(fields)).Then([](const std::string& body) {
        return platform::json::Parse(body, "web service reply");
    });
}

template <class T>
Promise<T> WebQuery::QueryJSONObject(platform::engine::Behaviour& runner, std::string url, WebFields fields) {
    // No data resolves with an empty record.
    return Query(runner, std::move(url), std::move(fields)).Then([](const std::string& body) {
        ResultContainer<T> container = ReadEnvelope<T>(body);
        return container.data ? std::move(*container.data) : T{};
    });
}

// Stricter than QueryJSONObject: missing data rejects here instead of becoming an empty record.
template <class T>
Promise<T> WebQuery::QueryJSONObjectAndValidate(platform::engine::Behaviour& runner, std::string url,
                                                WebFields fields) {
    static_assert(std::is_base_of_v<IResponseValidation, T>, "a validated reply validates itself");
    return Query(runner, std::move(url), std::move(fields)).Then([](const std::string& body) {
        ResultContainer<T> container = ReadEnvelope<T>(body);
        // The presence test must come first, as IsValid is called on the data itself. Both cases
        // give the same message, so a caller cannot tell them apart.
        if (!container.data || !container.data->IsValid()) throw WebQueryException("Validation error!");
        return std::move(*container.data);
    });
}

// The fields {"a b", "1&2"} and {"c", ""} give "?a%20b=1%262&c="; an empty list gives just "?".
std::string WebQuery::ToQueryString(const WebFields& fields) {
    auto encode = [](const std::string& text) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string out;
        // Bytes are read as unsigned because a negative char would index outside kHex. Text is
        // encoded byte by byte, so a two-byte UTF-8 character becomes two escapes.
        for (const unsigned char c : text) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                c == '_' || c == '~') {
                out.push_back(static_cast<char>(c));
            } else {
                out.push_back('%');
                // High four bits first, then the low four: "/" is 0x2F, giving digits 2 and 15 and
                // so "%2F".
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 15]);
            }
        }
        return out;
    };
    std::string query = "?";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) query += '&';
        query += encode(fields[i].first) + "=" + encode(fields[i].second);
    }
    return query;
}

// The template bodies exist only in this file, so a reply type used elsewhere needs its line here
// or the program does not link. A new type also needs a web_reply::Read that accepts it.
template Promise<std::string> WebQuery::QueryJSONObject<std::string>(platform::engine::Behaviour&, std::string,
                                                                     WebFields);
template Promise<MailDescription> WebQuery::QueryJSONObject<MailDescription>(platform::engine::Behaviour&,
                                                                             std::string, WebFields);
template Promise<std::vector<MailDescription>> WebQuery::QueryJSONObject<std::vector<MailDescription>>(
    platform::engine::Behaviour&, std::string, WebFields);
template Promise<ReportScreenshotDescription> WebQuery::QueryJSONObject<
    ReportScreenshotDescription>(platform::engine::Behaviour&, std::string, WebFields);
template Promise<UserRegisterResponse> WebQuery::QueryJSONObject<UserRegisterResponse>(platform::engine::Behaviour&,
                                                                                       std::string, WebFields);
template Promise<UserAuthenticatedResponse> WebQuery::QueryJSONObject<UserAuthenticatedResponse>(
    platform::engine::Behaviour&, std::string, WebFields);
template Promise<UserGetResponse> WebQuery::QueryJSONObject<UserGetResponse>(platform::engine::Behaviour&, std::string,
                                                                             WebFields);
// Only types derived from IResponseValidation can be listed from here on; others stop at the
// static_assert.
template Promise<UserRegisterResponse> WebQuery::QueryJSONObjectAndValidate<UserRegisterResponse>(
    platform::engine::Behaviour&, std::string, WebFields);
template Promise<UserAuthenticatedResponse> WebQuery::QueryJSONObjectAndValidate<UserAuthenticatedResponse>(
    platform::engine::Behaviour&, std::string, WebFields);
template Promise<UserGetResponse> WebQuery::QueryJSONObjectAndValidate<UserGetResponse>(platform::engine::Behaviour&,
                                                                                        std::string, WebFields);

}  // namespace online
