#pragma once
// The server clock as the game has it (NetworkTimeManager) over the local
// backend server: each request runs the "service_time" script of a signed-in
// player, so the test moves time by moving the server's clock. Failing()
// makes requests fail (the clock falls back to the device clock, untrusted).

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "devtools/devmode/DevModeManager.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/promise/Promise.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace meta_test {

class ServerTimeBackend final : public online::IServiceTimeBackend {
public:
    explicit ServerTimeBackend(test_support::BackendPlayer& player) : _player(player) {}
    platform::promise::Promise<std::string> GetNtpTime() override {
        ++requests;
        if (failing) return platform::promise::Promise<std::string>::Rejected(std::runtime_error("offline"));
        auto reply = _player.RawScript("service_time");
        if (reply.status == 401) {  // the session expired on the moved clock
            _player.SignInAnonymous();
            reply = _player.RawScript("service_time");
        }
        return platform::promise::Promise<std::string>::Resolved(reply.body);
    }
    bool failing = false;
    int requests = 0;

private:
    test_support::BackendPlayer& _player;
};

// The game manager's current state, as a test sets it.
class HeldGameState final : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    save::GameState state = save::GameState::Menu;
};

// Seconds since 1900 of a server clock in milliseconds since 1970.
inline double Seconds1900(std::int64_t ms) { return static_cast<double>(ms) / 1000.0 + 2208988800.0; }

class ServerClockRig {
public:
    static constexpr std::int64_t kStartMs = 1'700'000'000'000;

    explicit ServerClockRig(test_support::BackendServerFixture& server) : server(server), player(server) {
        player.SignInAnonymous();
        server.SetClock(kStartMs);
    }

    // The clock, its first request answered at once (trusted unless failing).
    void StartClock(platform::signals::SignalBus& bus) {
        clock = std::make_unique<online::NetworkTimeManager>(bus, &devMode, &saves, backend);
        clock->SetDeviceClock([this] { return device; });
        clock->Initialize();
    }
    void StopClock() {
        if (clock) clock->Dispose();
    }
    // Back from the background: the clock asks the server again.
    void Resync(platform::signals::SignalBus& bus) { bus.Fire(app::ApplicationPauseSignal{false}); }
    double Now() const { return clock->GetTotalSeconds(); }

    test_support::BackendServerFixture& server;
    test_support::BackendPlayer player;
    ServerTimeBackend backend{player};
    devtools::DevModeManager devMode;
    test_support::ProfileSaveManager saves;
    HeldGameState game;
    double device = 1'700'000'000.0;
    std::unique_ptr<online::NetworkTimeManager> clock;
};

}  // namespace meta_test
