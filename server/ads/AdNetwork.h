#pragma once
// The simulated ad network under "/ads/" (server/README.md, "Ad network"):
// an app starts with its application key and the ad types it shows, loads
// one ad of a type at a time, shows a loaded ad at a placement name and
// reports how it was closed. Whether a load is filled, how long an ad plays,
// whether its show fails and what an impression pays are set per ad type
// and placement by the test-only call "/test/ads/fill" (a placement's own
// setting first, else its type's); every show is recorded as an impression
// that "/test/ads/impressions" lists. Everything lives in memory (a restart
// forgets it) behind one lock of its own; no key is logged.

#include "server/http/HttpMessage.h"

#include <map>
#include <memory>
#include <string>

namespace server {

class AdNetwork {
public:
    AdNetwork();
    ~AdNetwork();

    HttpResponse Handle(const HttpRequest& request);
    // "/test/ads/..." (test mode only).
    HttpResponse HandleTest(const HttpRequest& request);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace server
