#pragma once
// The customer-support service's ticket endpoint, "POST /support/issues":
// a URL-encoded form ("title", "message-body", "platform-id", "identifier",
// "custom_fields") from a player signed in to the backend, whose session
// comes in "X-Backend-Session" (401 without a live one). Each accepted
// ticket is one row of the database with the player's profile id and the
// fields in the order sent; "GET /test/support/issues" (test mode) reads
// them back. An Authorization header sent along is neither checked nor
// kept: only whether one came, and of which scheme.

#include "server/http/HttpMessage.h"

namespace server {

struct BackendContext;
class RateLimiter;

class SupportDesk {
public:
    // Bounds of a ticket's texts, in bytes.
    static constexpr std::size_t kMaxTitle = 255;
    static constexpr std::size_t kMaxMessage = 16 * 1024;
    static constexpr std::size_t kMaxId = 128;
    static constexpr std::size_t kMaxCustomFields = 16 * 1024;

    SupportDesk(BackendContext& ctx, RateLimiter& limiter) : _ctx(ctx), _limiter(limiter) {}
    HttpResponse Handle(const HttpRequest& request);
    HttpResponse HandleTest(const HttpRequest& request);

private:
    BackendContext& _ctx;
    RateLimiter& _limiter;
};

}  // namespace server
