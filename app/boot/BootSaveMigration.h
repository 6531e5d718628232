#pragma once
// The local-save steps of the boot, run before any container exists: find
// the profile in the current layout or the older channel layout, and write it
// back in the current layout.
//
// Current layout: preference "save_data" holds a container whose
// "reference_list" is [{"Profile","Profile.dat"}]; preference "Profile" holds
// the profile JSON. Older layout: the container lived under "save_data_" plus
// the lower-cased preference "save_channel" (left in place on rewrite).

#include "platform/storage/PreferenceStore.h"
#include "save/PrefsTextSaveStorage.h"

#include <memory>
#include <string>
#include <string_view>

namespace app {

class BootSaveMigration {
public:
    // The stored profile, or nullptr when there is none or it can't be read
    // (never throws; only the "no saves" line is logged). An unreadable
    // common container lists the default profile "Profile".
    static std::unique_ptr<save::PrefsTextSaveStorage> ReadLocalProfile(
        const platform::storage::PreferenceStore& prefs);

    // Writes "save_data" and "Profile" in the current layout and saves the
    // store. A stored text of either that cannot be read is first kept in
    // damaged_saves/ beside the store (and reported). Throws when the
    // profile's JSON is not a flat object, or when such a text cannot be
    // kept; nothing is written then.
    static void RewriteLocalSave(platform::storage::PreferenceStore& prefs, save::PrefsTextSaveStorage& profile);

    // The profile JSON with "ad_energy_reward_records" dropped and each dotted
    // key moved to its '_' form (dropped when that key exists). Throws
    // std::invalid_argument for text that is not a JSON object.
    static std::string ValidateProfileJson(std::string_view json);
};

}  // namespace app
