/*
 * Sends small updates of the player's profile through BrainCloudCallPromise and drops the reply
 * texts. Name and picture have operations of their own, while the other methods share Statistic
 * and differ only in the statistic's name and the operation text.
 */
#include "online/backend/BrainCloudUserExtensions.h"

#include "online/backend/BrainCloudCall.h"

#include <nlohmann/json.hpp>

namespace online {

namespace {

using platform::promise::Promise;
using PlainJson = nlohmann::json;

// The empty continuation turns the text promise into a void one; a rejection passes it untouched.
Promise<void> Done(Promise<std::string> call) {
    return call.Then([](const std::string&) {});
}

Promise<void> Statistic(BackendClient& client, const char* name, const std::string& operation) {
    // Nested braces build objects here: "level" with "SET#5" gives {"statistics": {"level":
    // "SET#5"}}.
    PlainJson body = {{"statistics", {{name, operation}}}};
    return Done(BrainCloudCallPromise(client, "playerstatistics/update", body.dump()));
}

}  // namespace

Promise<void> BrainCloudUserExtensions::UserUpdateNamePromise(BackendClient& client, const std::string& name) {
    return Done(BrainCloudCallPromise(client, "playerstate/update_name", PlainJson({{"playerName", name}}).dump()));
}

Promise<void> BrainCloudUserExtensions::UserUpdateAvatarUrlPromise(BackendClient& client, const std::string& url) {
    return Done(BrainCloudCallPromise(client, "playerstate/update_picture_url", PlainJson({{"pictureUrl", url}}).dump()));
}

Promise<void> BrainCloudUserExtensions::UserPassLevelPromise(BackendClient& client, std::int32_t level) {
    return Statistic(client, "level", "SET#" + std::to_string(level));
}

// Needs 64 bits: a present-day time such as 1700000000000 does not fit in 32.
Promise<void> BrainCloudUserExtensions::UserUpdateLastActivePromise(BackendClient& client, std::int64_t time) {
    return Statistic(client, "lastActive", "SET#" + std::to_string(time));
}

// Adds to the counter that UserSetMedalPromise overwrites: from 5, a count of 3 gives 8 here and 3
// there. Sending it twice therefore counts twice, while a repeated set changes nothing.
Promise<void> BrainCloudUserExtensions::UserIncMedalPromise(BackendClient& client, std::int32_t count) {
    return Statistic(client, "medalCount", "INC#" + std::to_string(count));
}

Promise<void> BrainCloudUserExtensions::UserSetMedalPromise(BackendClient& client, std::int32_t count) {
    return Statistic(client, "medalCount", "SET#" + std::to_string(count));
}

Promise<void> BrainCloudUserExtensions::UserAddHelpPromise(BackendClient& client) {
    return Statistic(client, "helpCount", "INC#1");
}

}  // namespace online
