/*
 * Builds the backend's services around one database, clock and context and serves them through a
 * single HTTP server. Start creates them in order of dependency and begins to listen only when all
 * of them exist. Requests then arrive at Impl::Route, which picks a service by path. Stop ends
 * analytics and the HTTP server before it releases the app store and the database they work on. A
 * non-null http marks a started server, and Start, Stop and Port all go by it.
 */
#include "server/BackendServer.h"

#include "server/ads/AdNetwork.h"
#include "server/analytics/AnalyticsServices.h"
#include "server/backend/BackendApi.h"
#include "server/backend/FileService.h"
#include "server/backend/Services.h"
#include "server/content/ContentServer.h"
#include "server/content/ObjectStore.h"
#include "server/http/HttpServer.h"
#include "server/report/ReportServer.h"
#include "server/social/SocialServer.h"
#include "server/storage/Database.h"
#include "server/store/AppStore.h"
#include "server/support/SupportDesk.h"
#include "server/testing/TestControl.h"
#include "server/util/RateLimiter.h"
#include "server/util/ServerClock.h"
#include "server/util/ServerLog.h"
#include "server/web/WebService.h"
#include "server/ws/RttHub.h"

#include <optional>

namespace server {

// The order of the members matters. If Start throws before the server runs, Stop does nothing and
// the members go in reverse order, so the services are destroyed before ctx and db, to which they
// refer.
struct BackendServer::Impl {
    BackendServerOptions options;
    ServerClock clock;
    RttHub hub;
    std::unique_ptr<Database> db;
    std::unique_ptr<BackendContext> ctx;
    std::unique_ptr<RateLimiter> playerLimiter;
    std::unique_ptr<RateLimiter> addressLimiter;
    std::unique_ptr<BackendApi> api;
    std::unique_ptr<WebService> web;
    std::unique_ptr<ReportServer> report;
    std::unique_ptr<SocialServer> social;
    std::unique_ptr<store::AppStore> appStore;
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<AnalyticsServices> analytics;
    std::unique_ptr<SupportDesk> support;
    // Both stay empty without a content directory, and Route then answers their paths with 404.
    std::optional<ContentServer> content;
    std::optional<ObjectStore> objects;
    std::unique_ptr<HttpServer> http;

    // The first match wins, so narrow paths must stand before wider ones. Outside test mode the
    // "/test/" paths match no line and end in the final 404.
    HttpResponse Route(HttpRequest& request) {
        const std::string& path = request.path;
        if (path.starts_with("/api/")) return api->Handle(request);
        if (path.starts_with("/cdn/")) return content ? content->Handle(request) : HttpResponse::Text(404, "no content");
        if (path.starts_with("/objects/")) return objects ? objects->Handle(request) : HttpResponse::Text(404, "no content");
        // Without an object store this line does not match even in test mode, and the request goes
        // on to HandleTestCall.
        if (path.starts_with("/test/objects/") && options.testMode && objects) return objects->HandleTest(request);
        if (path.starts_with("/web/")) return web->Handle(request);
        if (path.starts_with("/report/")) return report->Handle(request);
        if (path.starts_with("/files/")) return ServeSharedFile(*ctx, request);
        // Has to precede the "/social/" line, which would otherwise send these events to the
        // social service.
        if (path == "/social/network/app_events") return analytics->Handle(request);
        if (path.starts_with("/analytics/") || path.starts_with("/attribution/")) return analytics->Handle(request);
        if (path.starts_with("/test/analytics/") && options.testMode) return analytics->HandleTest(request);
        if (path.starts_with("/social/")) return social->Handle(request);
        if (path.starts_with("/test/social/") && options.testMode) return social->HandleTest(request);
        if (path.starts_with("/store/")) return appStore->Handle(request);
        if (path.starts_with("/test/store/") && options.testMode) return appStore->HandleTest(request);
        if (path.starts_with("/ads/")) return ads->Handle(request);
        if (path.starts_with("/test/ads/") && options.testMode) return ads->HandleTest(request);
        if (path.starts_with("/support/")) return support->Handle(request);
        if (path.starts_with("/test/support/") && options.testMode) return support->HandleTest(request);
        if (path.starts_with("/test/") && options.testMode) return HandleTestCall(*ctx, request);
        if (path == "/health") return HttpResponse::Text(200, "ok");
        return HttpResponse::Text(404, "not found");
    }

    // Largest request body in bytes for a path, again by first match. The upload path must come
    // before "/api/", whose limit of 1048576 is one byte lower. Paths not listed, such as
    // "/store/", get 65536.
    static std::size_t BodyLimit(std::string_view path) {
        if (path == "/api/file/upload") return 1024 * 1024 + 1;
        if (path.starts_with("/objects/")) return 64 * 1024 * 1024;
        if (path.starts_with("/report/")) return 8 * 1024 * 1024;
        if (path.starts_with("/api/") || path.starts_with("/web/") || path.starts_with("/test/")) return 1024 * 1024;
        return 64 * 1024;
    }
};

BackendServer::BackendServer(BackendServerOptions options) : _impl(std::make_unique<Impl>()) {
    _impl->options = std::move(options);
}

BackendServer::~BackendServer() { Stop(); }

void BackendServer::Start() {
    // A second call on a running server changes nothing.
    if (_impl->http) return;
    Impl& impl = *_impl;
    SetLogQuiet(impl.options.quiet);
    impl.db = std::make_unique<Database>(impl.options.database);
    // The public base address starts out empty and is filled in below, once the server listens.
    impl.ctx = std::make_unique<BackendContext>(
        BackendContext{*impl.db, impl.clock, impl.hub, SessionStore(*impl.db, impl.clock), "", impl.options.testMode});
    impl.playerLimiter = std::make_unique<RateLimiter>(impl.clock, impl.options.requestsPerSecond, impl.options.requestBurst);
    // Four times the player limits: 10 requests per second with a burst of 20 become 40 and 80.
    impl.addressLimiter =
        std::make_unique<RateLimiter>(impl.clock, impl.options.requestsPerSecond * 4, impl.options.requestBurst * 4);
    impl.api = std::make_unique<BackendApi>(*impl.ctx, *impl.playerLimiter);
    for (auto add : {RegisterAuthentication, RegisterIdentity, RegisterPlayer, RegisterEntities, RegisterFiles,
                     RegisterLeaderboards, RegisterGroups, RegisterTeamScripts, RegisterChat, RegisterMessaging,
                     RegisterServiceScripts}) {
        add(*impl.api);
    }
    std::filesystem::path keyFile = impl.options.storeKeyFile;
    // Without a configured file the key lies beside the database: "game.db" gives
    // "game.db.store-key.pem".
    if (keyFile.empty()) keyFile = impl.options.database.string() + ".store-key.pem";
    impl.appStore = std::make_unique<store::AppStore>(*impl.ctx, *impl.addressLimiter,
                                                      store::StoreCatalog::Load(impl.options.storeCatalog), keyFile);
    // Needs both the API and the store, so it cannot join the registration loop above.
    store::RegisterAppStoreCheck(*impl.api, *impl.appStore);
    impl.web = std::make_unique<WebService>(*impl.ctx, *impl.addressLimiter);
    impl.report = std::make_unique<ReportServer>(*impl.ctx, *impl.addressLimiter);
    impl.social = std::make_unique<SocialServer>(*impl.ctx);
    impl.ads = std::make_unique<AdNetwork>();
    impl.support = std::make_unique<SupportDesk>(*impl.ctx, *impl.addressLimiter);
    // The callback holds a plain pointer to the store, so the store must exist before analytics
    // and outlive its work. Stop keeps to this by stopping analytics first.
    impl.analytics = std::make_unique<AnalyticsServices>(
        [store = impl.appStore.get()](const std::string& receipt, const std::string& signature) {
            return store->IsSignedReceipt(receipt, signature);
        });
    if (!impl.options.contentDir.empty()) {
        impl.content.emplace(impl.options.contentDir);
        impl.objects.emplace(impl.options.contentDir);
    }

    HttpServer::Options http;
    http.port = impl.options.port;
    http.threads = impl.options.threads;
    http.maxConnections = impl.options.maxConnections;
    // Created after all services, since Route uses them as soon as requests come in. The callbacks
    // refer to the Impl on the heap, which outlives this call.
    impl.http = std::make_unique<HttpServer>(
        http, [&impl](HttpRequest& request) { return impl.Route(request); }, &Impl::BodyLimit,
        [&impl](const HttpRequest& request) { return impl.api->ProfileOfSession(BearerToken(request)); }, impl.hub);
    try {
        impl.http->Start();
    } catch (...) {
        // Clears the mark of a started server, so that a later Start is not skipped and Stop has
        // nothing to do.
        impl.http.reset();
        throw;
    }
    {
        // Handlers read it under the same lock.
        auto lock = impl.db->Lock();
        // Filled in only now because BaseUrl asks the HTTP server for its port.
        impl.ctx->publicBase = BaseUrl();
    }
    LogLine("listening on " + BaseUrl() + (impl.options.testMode ? " (test mode)" : "") + ", database " +
            impl.options.database.string() + ", schema version " + std::to_string(impl.db->SchemaVersion()));
}

// Does nothing when the server is not running, so the destructor can call it after an explicit
// Stop. HTTP ends before the store and the database go, because request handlers use both.
void BackendServer::Stop() {
    if (!_impl->http) return;
    if (_impl->analytics) _impl->analytics->Stop();
    _impl->http->Stop();
    _impl->http.reset();
    _impl->appStore.reset();
    _impl->db.reset();
}

// Gives 0 while no server is running, and BaseUrl then carries port 0.
std::uint16_t BackendServer::Port() const { return _impl->http ? _impl->http->Port() : 0; }

std::string BackendServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(Port()); }

}  // namespace server
