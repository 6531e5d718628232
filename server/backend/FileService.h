#pragma once
// The public side of the file service: GET /files/<profile>/<path>/<name>
// serves a file its owner uploaded as shareable; anything else is 404.

#include "server/http/HttpMessage.h"

namespace server {

struct BackendContext;

HttpResponse ServeSharedFile(BackendContext& ctx, const HttpRequest& request);

}  // namespace server
