#pragma once
// One HTTP request as a promise, for routines: `co_await SendRequest(client,
// request)` gives the response (any of the four outcomes; the promise never
// rejects). It settles on the main thread when the host drains its
// dispatcher, so the routine resumes in the routine phase of that frame.
// Destroying `client` (with the routine's frame) stops the transfer; the
// promise then stays pending and nothing runs.

#include <utility>

#include "platform/net/HttpClient.h"
#include "platform/promise/Promise.h"

namespace core {

inline platform::promise::Promise<platform::net::HttpResponse> SendRequest(platform::net::HttpClient& client,
                                                                           platform::net::HttpRequest request) {
    auto promise = platform::promise::Promise<platform::net::HttpResponse>::Create();
    client.Send(std::move(request),
                [promise](const platform::net::HttpResponse& response) { promise.Resolve(response); });
    return promise;
}

}  // namespace core
