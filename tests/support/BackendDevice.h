#pragma once
// Helpers for suites that run the game's backend client against the test
// server: the device's kept sign-in, save entities of a player, and a port
// that takes connections but never answers.

#include "tests/support/BackendServerFixture.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace test_support {

// Makes the device of `dataPath` sign in anonymously as `player`, as if it
// had signed in before (the client keeps this in the data folder's
// credential store).
void KeepDeviceIdentity(const std::filesystem::path& dataPath, const BackendPlayer& player);

// A "save_data" entity of the player: {"forceUse": force, "saveData": the
// save} (the save as an object when it is JSON, else as a text; no
// "saveData" at all for an empty text). Returns its id.
std::string AddSaveEntity(BackendPlayer& player, const std::string& saveText, bool force = false);

// The player's "save_data" entities as the server lists them.
nlohmann::json SaveEntities(BackendPlayer& player);

// A listening socket on 127.0.0.1 that never accepts: requests to it hang
// until their time-out.
class SilentPort {
public:
    SilentPort();
    ~SilentPort();
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    std::uint16_t Port() const { return _port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    int _socket = -1;
    std::uint16_t _port = 0;
};

// An address on 127.0.0.1 where nothing listens (connections are refused).
std::string ClosedPortUrl();

}  // namespace test_support
