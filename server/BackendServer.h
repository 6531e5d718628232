#pragma once
// The local backend server as one object: the hosted backend ("/api", the
// real-time socket "/rtt", shared files "/files"), the maker's web service
// ("/web"), the content server ("/cdn"), the report server ("/report") and
// the simulated app store ("/store") and the simulated ad network ("/ads"),
// on 127.0.0.1. Start() opens the database (migrating it) and listens; Stop()
// (or destruction) closes every connection. The wire is server/README.md.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace server {

struct BackendServerOptions {
    std::uint16_t port = 0;  // 0: a free port, see Port()
    std::filesystem::path database;
    // The content server's folder; empty: "/cdn" answers 404.
    std::filesystem::path contentDir;
    // Serves "/test/..." (identity provider, driven clock, mail and save
    // set-up, outbox and report reads). Never on for players.
    bool testMode = false;
    int threads = 2;
    // Open connections at most; 0: the open-file limit less a reserve (HttpServer.h).
    std::size_t maxConnections = 0;
    // Request-rate bound per player (and per address before sign-in).
    double requestsPerSecond = 50;
    double requestBurst = 500;
    bool quiet = false;
    // The simulated app store's console (server/store/StoreCatalog.h); empty:
    // the store knows no app.
    std::filesystem::path storeCatalog;
    // The store's signing key; empty: the database's path + ".store-key.pem".
    std::filesystem::path storeKeyFile;
};

class BackendServer {
public:
    explicit BackendServer(BackendServerOptions options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    void Start();
    void Stop();
    std::uint16_t Port() const;
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace server
