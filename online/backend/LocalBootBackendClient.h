/*
 * Keeps the cloud saves in a vector and answers each boot call with a promise that is already
 * settled, or with one left pending. The three calls test the same two switches in the same order,
 * silence first, so a silent client stays pending even without a connection. Creating a save
 * through the interface and putting one in by hand share AddSaveData, so a later search finds
 * both.
 */
#pragma once
// The in-process stand-in of the backend for the boot: it answers at once
// from memory. Tests and developer tools put cloud saves in with AddSaveData,
// make calls fail (SetConnectionAvailable) or never answer (SetSilent).

#include "online/backend/IBootBackendClient.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace online {

class LocalBootBackendClient final : public IBootBackendClient {
public:
    explicit LocalBootBackendClient(std::string userId = "local-user") : _userId(std::move(userId)) {}

    platform::promise::Promise<AuthenticationDescription> AuthenticateAnonymous() override {
        using P = platform::promise::Promise<AuthenticationDescription>;
        // Create gives a pending promise that nobody here keeps a hold on to settle, so a caller's
        // time limit gets exercised.
        if (_silent) return P::Create();
        if (!_connectionAvailable) return P::Rejected(std::runtime_error("[Backend] sign-in failed: no connection"));
        AuthenticationDescription description;
        description.currentAuthType = EAuthType::Anonymous;
        description.userDescription.id = _userId;
        return P::Resolved(description);
    }

    platform::promise::Promise<std::vector<SaveDataDescription>> SaveDataSearchPromise() override {
        using P = platform::promise::Promise<std::vector<SaveDataDescription>>;
        if (_silent) return P::Create();
        if (!_connectionAvailable) return P::Rejected(std::runtime_error("[Backend] search failed: no connection"));
        // With no saves this resolves with an empty list and does not reject.
        return P::Resolved(_entities);
    }

    platform::promise::Promise<std::string> SaveDataCreatePromise(const std::string& profileJson) override {
        using P = platform::promise::Promise<std::string>;
        if (_silent) return P::Create();
        if (!_connectionAvailable) return P::Rejected(std::runtime_error("[Backend] create failed: no connection"));
        // Reached only after both switches, so a failed or silent create stores nothing. The text
        // is kept unparsed, and forceUse stays false.
        return P::Resolved(AddSaveData(profileJson));
    }

    // Ignores both switches, so saves can be put in while calls fail.
    std::string AddSaveData(std::string saveData, bool forceUse = false) {
        SaveDataDescription entity;
        // Entities are never removed, so size plus one gives unique ids: "save_data-1", then
        // "save_data-2".
        entity.id = "save_data-" + std::to_string(_entities.size() + 1);
        entity.force_use = forceUse;
        entity.save_data = std::move(saveData);
        // Copied, not moved, because the id is still read for the return.
        _entities.push_back(entity);
        return entity.id;
    }
    void SetConnectionAvailable(bool available) { _connectionAvailable = available; }
    // Every later call returns a promise that never settles.
    void SetSilent(bool silent) { _silent = silent; }
    // A reference to the live list: later creates show in it, but may invalidate references to its
    // elements.
    const std::vector<SaveDataDescription>& Entities() const { return _entities; }

private:
    std::string _userId;
    std::vector<SaveDataDescription> _entities;
    bool _connectionAvailable = true;
    bool _silent = false;
};

}  // namespace online
