#pragma once
// One cloud save entity as the backend lists it. The entity, of the type
// "save_data", holds {"forceUse": bool (the game writes false), "saveData":
// the profile as a JSON object of key to text}; the backend adds its id, type
// and creation and update times. `save_data` is "saveData" written back as
// compact JSON, or "" when the member is missing: the text that
// ISaveManager::AcceptSaveData installs.

#include "online/backend/records/EntityDescription.h"

#include <string>
#include <utility>

namespace online {

struct SaveDataDescription : EntityDescription {
    bool force_use = false;
    std::string save_data;

    SaveDataDescription() = default;
    // A save of the device about to be uploaded: type "save_data", no id.
    explicit SaveDataDescription(std::string saveText) : save_data(std::move(saveText)) {
        type = "save_data";
    }
};

}  // namespace online
