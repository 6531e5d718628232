#pragma once
// The test-only calls under "/test/", served only with --test-mode: the test
// identity provider's (kind, id, token) triples, the driven clock, server
// mails and web-service mails and saves to deliver, and reads of the outbox
// and of the report records (server/README.md, "Test-only calls").

#include "server/http/HttpMessage.h"

namespace server {

struct BackendContext;

HttpResponse HandleTestCall(BackendContext& ctx, const HttpRequest& request);
// Adds a form POST to the request journal when test mode is on; the caller
// holds the database lock.
void JournalRequest(BackendContext& ctx, const HttpRequest& request);

}  // namespace server
