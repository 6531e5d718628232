#pragma once
// The HTTP client the web service requests of one runner share, kept as a
// component on the runner's object: its worker thread and its kept-alive
// connections outlive a single request, and it goes with the object (on the
// main thread), after the routines that used it.

#include "platform/engine/objects/Behaviour.h"
#include "platform/net/HttpClient.h"

#include <optional>

namespace online {

class WebTransport : public platform::engine::Behaviour {
public:
    // The runner's transport, made on first use.
    static platform::net::HttpClient& Of(platform::engine::Behaviour& runner);

protected:
    void OnDestroy() override { _client.reset(); }

private:
    std::optional<platform::net::HttpClient> _client;
};

}  // namespace online
