/*
 * Starts a local backend server, signs a device in through BrainCloudInitializer and puts a
 * NetworkManager and a BackendManager on top, so a bench begins with both running. The constructor
 * goes in a fixed order: initializer and scene components, signals, sign-in, then the two
 * managers. Frame advances the host and both managers together, and Until repeats that while a
 * condition is unmet. BrainCloudInitializer is static state, so it is reset at both ends of a
 * world's life and two worlds must not overlap.
 */
#pragma once
// The device signed in by the boot and taken over by a backend facade, on an
// in-process local server with no request-rate bound: for benches that need
// the facade's real answers.

#include "app/async/AsyncManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/network/NetworkSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"

#include <chrono>
#include <memory>
#include <thread>

namespace bench_world {

// The device signed in and taken over by a facade, on an in-process server.
struct FacadeWorld : test_support::HostHarness {
    struct Online final : platform::net::IDeviceReachability {
        platform::net::NetworkReachability Current() const override {
            return platform::net::NetworkReachability::ReachableViaLocalAreaNetwork;
        }
    };

    FacadeWorld() : server(Options()) {
        online::BrainCloudInitializer::Reset();
        platform::engine::SceneObject::Create("BrainCloud").AddComponent<online::BrainCloudInitializer>();
        online::BrainCloudInitializer::Wrapper->Initialize({server.BaseUrl(), 5});
        runner = &platform::engine::SceneObject::Create("Runner").AddComponent<platform::routines::RoutineRunner>();
        async = &platform::engine::SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        // The bus is handed to both managers further down, so the signals are declared before
        // either exists.
        bus.DeclareSignal<online::NetworkErrorSignal>();
        bus.DeclareSignal<online::NetworkForceCheckSignal>();
        bus.DeclareSignal<online::NetworkStatusChangedSignal>();
        bus.DeclareSignal<online::ServerApiLoadedSignal>();
        bus.DeclareSignal<online::LocationInfoUpdatedSignal>();
        bus.DeclareSignal<online::UserRegisteredOnBackendSignal>();
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        platform::routines::StartRoutine(*runner, online::BrainCloudInitializer::Authenticate());
        // No network manager exists yet, so Until steps the host alone here, which is what moves
        // the sign-in routine on.
        Until([] { return online::BrainCloudInitializer::IsAuthenticated; });
        online::UrlSettings urls;
        urls.UrlGcdnPackServer = server.BaseUrl() + "/cdn/";
        network = std::make_unique<online::NetworkManager>(*async, nullptr, nullptr, bus, urls, &reachability);
        manager = std::make_unique<online::BackendManager>(bus, async, nullptr, saves, urls, nullptr, nullptr, *network,
                                                           nullptr);
        manager->Initialize();
        for (int i = 0; i < 20; ++i) Frame();
    }
    ~FacadeWorld() override {
        // Both are disposed while both still exist, then freed in reverse of creation, because the
        // backend manager was given a reference to the network manager. The scenes go after them,
        // since async is a component in one of their objects.
        manager->Dispose();
        network->Dispose();
        manager.reset();
        network.reset();
        DestroyScenes();
        online::BrainCloudInitializer::Reset();
    }
    // Static, because the constructor calls it before any member exists.
    static server::BackendServerOptions Options() {
        server::BackendServerOptions options;
        options.requestsPerSecond = 1e9;
        options.requestBurst = 1e9;
        options.contentDir = test_support::ContentDir() / "remote";
        return options;
    }
    void Frame() {
        Step(1);
        network->Tick();
        manager->Tick();
        network->LateTick();
    }
    template <class Done>
    bool Until(Done done) {
        // The limit is five seconds of real time, however many frames fit into it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            if (network) Frame();
            else Step(1);
            std::this_thread::yield();
        }
        // Asked again after the loop, so a condition met by the last frame counts even past the
        // deadline. The condition must therefore bear repeated calls.
        return done();
    }

    test_support::BackendServerFixture server;
    Online reachability;
    platform::routines::RoutineRunner* runner = nullptr;
    app::AsyncManager* async = nullptr;
    platform::signals::SignalBus bus;
    test_support::ProfileSaveManager saves;
    std::unique_ptr<online::NetworkManager> network;
    std::unique_ptr<online::BackendManager> manager;
};

}  // namespace bench_world
