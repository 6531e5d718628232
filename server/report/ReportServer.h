#pragma once
// The test report server under "/report/session/...": each form POST of an
// autoplay session is stored as one record under its "session_guid"; a
// screenshot answers {"data":{"id":...},"error":false}, the others
// {"error":false}. No "api_version" is sent or asked for.

#include "server/http/HttpMessage.h"

namespace server {

struct BackendContext;
class RateLimiter;

class ReportServer {
public:
    ReportServer(BackendContext& ctx, RateLimiter& limiter) : _ctx(ctx), _limiter(limiter) {}
    HttpResponse Handle(const HttpRequest& request);

private:
    BackendContext& _ctx;
    RateLimiter& _limiter;
};

}  // namespace server
