#pragma once
// The web service's transport and reply readers. Every operation starts a
// routine on the runner (the project's AsyncManager) and returns its pending
// promise; the promise settles on the main thread.
//
// Query POSTs the fields as a URL-encoded form, time-out DefaultTimeout
// seconds, and gives the body text. Failures: an HTTP error rejects with
// WebHttpException (its status kept), a connection failure or an oversized
// body with WebNetworkException, each after the trace line
// "[QUERY] <address> failed: <error> <body>". With "format" = "gzip" a body
// that starts like gzip is unpacked, at most MaxInflatedBytes. Fields named
// "password" or ending in "token" go only over https or plain http to this
// machine; elsewhere the request is refused (logged, WebQueryException)
// before anything is sent.
//
// QueryJSONObject reads the body as ResultContainer<T>: `error` true rejects
// with its error_message, otherwise `data` resolves; a reply without data
// rejects with "Validation error!", as does one whose data fails IsValid in
// QueryJSONObjectAndValidate. A body that is no JSON rejects with the parse
// failure. The reply types are those of the web service and report requests
// (instantiated in WebQuery.cpp).

#include "platform/json/JsonFwd.h"
#include "platform/promise/Promise.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform::engine {
class Behaviour;
}

namespace online {

// Form fields in the order they are sent.
using WebFields = std::vector<std::pair<std::string, std::string>>;

class WebQuery {
public:
    // Whole seconds: the transport counts seconds.
    static constexpr int DefaultTimeout = 30;
    static constexpr std::size_t MaxBodyBytes = 8 * 1024 * 1024;
    static constexpr std::size_t MaxInflatedBytes = 16 * 1024 * 1024;

    static platform::promise::Promise<std::string> Query(platform::engine::Behaviour& runner, std::string url,
                                                         WebFields fields);
    static platform::promise::Promise<platform::json::Json> QueryJSON(platform::engine::Behaviour& runner,
                                                                      std::string url, WebFields fields);
    template <class T>
    static platform::promise::Promise<T> QueryJSONObject(platform::engine::Behaviour& runner, std::string url,
                                                         WebFields fields);
    template <class T>
    static platform::promise::Promise<T> QueryJSONObjectAndValidate(platform::engine::Behaviour& runner,
                                                                    std::string url, WebFields fields);

    // "?" and the fields as key=value joined by "&", each percent-encoded
    // (everything but RFC 3986's unreserved characters).
    static std::string ToQueryString(const WebFields& fields);
    // Whether a field carries a secret ("password", or a name ending in "token").
    static bool IsSecretField(const std::string& name);
};

}  // namespace online
