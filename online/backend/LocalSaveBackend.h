#pragma once
// A working in-process stand-in for the backend's cloud save: the player's
// save entities live in memory for the run, and every call settles at once.
// It keeps the rules of ISaveBackend (create with the validated text, then
// update with the profile's text, the team-id rule, the identity-attach
// rejection). Tests and developer tools put a save of "another device" in
// with AddSaveData, and switch the connection or an identity attach on and
// off.

#include "online/backend/ISaveBackend.h"
#include "save/ISaveStorage.h"
#include "save/SaveDataText.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace online {

class LocalSaveBackend final : public ISaveBackend {
public:
    LocalSaveBackend() = default;
    explicit LocalSaveBackend(std::string profileId) : _profileId(std::move(profileId)) {}

    platform::promise::Promise<void> PushSaveData(save::ISaveStorage& profile) override {
        if (_identityAttachInProgress) {
            return platform::promise::Promise<void>::Rejected(
                std::runtime_error("[BackendManager] Identity attach at process, save push not allowed"));
        }
        if (!_connectionAvailable) {
            return platform::promise::Promise<void>::Rejected(std::runtime_error("[BackendManager] no connection"));
        }
        const std::string team = profile.GetMyTeamServerId();
        if (!team.empty() && team.find('-') == std::string::npos) profile.SetMyTeamServerId(std::string());
        ++_clock;
        if (SaveDataDescription* entity = Find(_saveEntityId)) {
            entity->save_data = save::CompactSaveText(profile.GetJson());
            entity->force_use = false;
            entity->updated_at = core::DateTime{std::chrono::milliseconds(_clock)};
        } else {
            _saveEntityId = Add(save::ValidatedSaveText(profile.GetJson()), false);
        }
        ++_pushCount;
        return platform::promise::Promise<void>::Resolved();
    }

    platform::promise::Promise<std::vector<SaveDataDescription>> SaveDataSearchPromise() override {
        if (!_connectionAvailable) {
            return platform::promise::Promise<std::vector<SaveDataDescription>>::Rejected(
                std::runtime_error("[BackendManager] no connection"));
        }
        return platform::promise::Promise<std::vector<SaveDataDescription>>::Resolved(_entities);
    }

    std::string GetStoredProfileId() const override { return _profileId; }

    // A save entity made elsewhere (another device); it becomes the log-in's
    // save entity when there was none. Returns its id.
    std::string AddSaveData(std::string saveData, bool forceUse = false) {
        ++_clock;
        std::string id = Add(std::move(saveData), forceUse);
        if (_saveEntityId.empty()) _saveEntityId = id;
        return id;
    }
    void SetConnectionAvailable(bool available) { _connectionAvailable = available; }
    void SetIdentityAttachInProgress(bool inProgress) { _identityAttachInProgress = inProgress; }

    const std::vector<SaveDataDescription>& Entities() const { return _entities; }
    const std::string& SaveEntityId() const { return _saveEntityId; }
    int PushCount() const { return _pushCount; }

private:
    SaveDataDescription* Find(const std::string& id) {
        if (id.empty()) return nullptr;
        for (auto& entity : _entities) {
            if (entity.id == id) return &entity;
        }
        return nullptr;
    }
    std::string Add(std::string saveData, bool forceUse) {
        SaveDataDescription entity;
        entity.type = "save_data";
        entity.id = "save_data-" + std::to_string(_entities.size() + 1);
        entity.created_at = core::DateTime{std::chrono::milliseconds(_clock)};
        entity.updated_at = entity.created_at;
        entity.force_use = forceUse;
        entity.save_data = std::move(saveData);
        _entities.push_back(entity);
        return entity.id;
    }

    std::string _profileId;
    std::vector<SaveDataDescription> _entities;
    std::string _saveEntityId;
    std::int64_t _clock = 0;
    int _pushCount = 0;
    bool _connectionAvailable = true;
    bool _identityAttachInProgress = false;
};

}  // namespace online
