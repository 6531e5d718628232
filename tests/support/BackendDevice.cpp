/*
 * Prepares what a backend client suite needs around the client: kept credentials on disk, save
 * entities on the server, and loopback ports that misbehave on purpose. The entity helpers go
 * through a BackendPlayer and so use the session it holds. The port helpers bind to port 0 and
 * read back the number the kernel chose, so no suite depends on a fixed port.
 */
#include "tests/support/BackendDevice.h"

#include "platform/storage/CredentialStore.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test_support {

void KeepDeviceIdentity(const std::filesystem::path& dataPath, const BackendPlayer& player) {
    platform::storage::CredentialStore store(dataPath / platform::storage::CredentialStore::DefaultFolderName);
    store.Put("backend_profile_id", player.profileId);
    store.Put("backend_anonymous_id", player.anonymousId);
    store.Put("backend_reconnect_token", player.reconnectToken);
}

std::string AddSaveEntity(BackendPlayer& player, const std::string& saveText, bool force) {
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    data["forceUse"] = force;
    if (!saveText.empty()) {
        // With exceptions off, bad JSON gives a discarded value instead of a throw. Any valid JSON
        // counts, so the text 12 is stored as a number.
        auto parsed = nlohmann::ordered_json::parse(saveText, nullptr, false);
        if (parsed.is_discarded()) data["saveData"] = saveText;
        else data["saveData"] = parsed;
    }
    nlohmann::ordered_json body = {{"entityType", "save_data"}, {"data", data}};
    auto reply = player.Raw("entity/create", nlohmann::json::parse(body.dump()));
    EXPECT_EQ(reply.status, 200) << reply.body;
    // EXPECT_EQ only records a failure, so a refused create still gets here, and get throws when
    // the reply holds no id string.
    return reply.Json()["data"]["entityId"].get<std::string>();
}

nlohmann::json SaveEntities(BackendPlayer& player) {
    return player.Call("entity/list", {{"entityType", "save_data"}})["entities"];
}

SilentPort::SilentPort() {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    // The kernel completes handshakes for queued connections, so a client connects and sends but
    // gets no reply.
    if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_socket, 16) != 0) {
        // Port() stays 0 after this, and the destructor still closes a socket that was opened.
        ADD_FAILURE() << "no silent port";
        return;
    }
    socklen_t length = sizeof address;
    ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
}

SilentPort::~SilentPort() {
    if (_socket >= 0) ::close(_socket);
}

std::string ClosedPortUrl() {
    // A port bound a moment ago and released again: nothing listens there now.
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

}  // namespace test_support
