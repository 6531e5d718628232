#pragma once
// One cloud save entity as the backend lists it. The entity, of the type
// "save_data", holds {"forceUse": bool (the game writes false), "saveData":
// the profile as a JSON object of key to text}; the backend adds its id, type
// and creation and update times. `save_data` is "saveData" written back as
// compact JSON, or "" when the member is missing: the text that
// ISaveManager::AcceptSaveData installs.

#include <cstdint>
#include <string>

namespace online {

struct SaveDataDescription {
    std::string id;
    std::string type = "save_data";
    std::int64_t created_at = 0;
    std::int64_t updated_at = 0;
    bool force_use = false;
    std::string save_data;
};

}  // namespace online
