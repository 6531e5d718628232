#pragma once
// The local stand-ins of the three outside analytics services, which record
// what they receive (server/README.md, "Analytics services"):
// - the product-analytics HTTP API, "POST /analytics/2/httpapi": one request
//   {"api_key", "events": [...]}, the key 32 lower-case hex digits;
// - the attribution service, "POST /attribution/...": start with the
//   developer key (22 letters and digits), events, additional data, the
//   sharing filter, purchase validation against the local store's signed
//   receipts, and the install's conversion data (set by a test-only call);
// - the social network's app-event log, "POST /social/network/app_events";
// - the publisher's event receiver, "POST /analytics/EventReceiver/batch"
//   (EventReceiver), and its public-address echo, "GET /analytics/ip".
// "GET /test/analytics/received" lists what each one received, oldest first
// (the newest 1000 each); "POST /test/analytics/conversion" sets the
// conversion data; "POST /test/analytics/receiver" sets the receiver's
// faults; "POST /test/analytics/reset" forgets everything. Keys are
// kept as digests and never logged or listed; receipts and signatures are
// not kept. In memory, behind one lock of its own.

#include "server/analytics/EventReceiver.h"
#include "server/http/HttpMessage.h"

#include <functional>
#include <memory>
#include <string>

namespace server {

class AnalyticsServices {
public:
    // Whether the store signed that receipt (the attribution service's check).
    using ReceiptCheck = std::function<bool(const std::string& receipt, const std::string& signature)>;

    explicit AnalyticsServices(ReceiptCheck receiptCheck);
    ~AnalyticsServices();

    HttpResponse Handle(const HttpRequest& request);
    // Wakes the receiver's slow answers, before the transport joins its threads.
    void Stop() { _receiver.Stop(); }
    // "/test/analytics/..." (test mode only).
    HttpResponse HandleTest(const HttpRequest& request);

private:
    HttpResponse ProductAnalytics(const HttpRequest& request);
    HttpResponse Attribution(const HttpRequest& request);
    HttpResponse AppEvents(const HttpRequest& request);

    struct State;
    std::unique_ptr<State> _state;
    EventReceiver _receiver;
    ReceiptCheck _receiptCheck;
};

}  // namespace server
