#pragma once
// The maker's web service under "/web": form POSTs of text fields, each with
// "api_version" 3, answered in the typed envelope {"data", "error",
// "error_message"} (server/README.md, "Web service"). Accounts have a login
// and a salted password hash, or a social identity the identity provider
// accepts; the access token the service hands out is stored as a digest.
// "/web/user/get_save_data" with "format" "gzip" answers gzip bytes.

#include "server/http/HttpMessage.h"

namespace server {

struct BackendContext;
class RateLimiter;

class WebService {
public:
    WebService(BackendContext& ctx, RateLimiter& limiter) : _ctx(ctx), _limiter(limiter) {}
    HttpResponse Handle(const HttpRequest& request);

private:
    BackendContext& _ctx;
    RateLimiter& _limiter;
};

}  // namespace server
