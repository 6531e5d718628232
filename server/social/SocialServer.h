#pragma once
// The local stand-ins of the outside social services, on the server's port:
// the social network ("/social/network/...": the log-in dialog and the graph
// queries of the signed-in user) and the platform games service
// ("/social/games/...": sign-in, one-time server codes, the player's
// picture). Every token and code they hand out is registered with the test
// identity provider, so the hosted backend accepts it. What the next dialog
// answers (granted, cancelled, no token) and as which user is set by the
// test-only call "/test/social/dialog"; without one it grants access as a
// local player. Tokens live in memory (a restart forgets them) and only as
// digests. The wire is server/README.md.

#include "server/http/HttpMessage.h"

#include <map>
#include <memory>
#include <string>

namespace server {

struct BackendContext;

class SocialServer {
public:
    explicit SocialServer(BackendContext& ctx);
    ~SocialServer();

    HttpResponse Handle(const HttpRequest& request);
    // "/test/social/dialog" (test mode only).
    HttpResponse HandleTest(const HttpRequest& request);

private:
    struct State;
    BackendContext& _ctx;
    std::unique_ptr<State> _state;
};

}  // namespace server
