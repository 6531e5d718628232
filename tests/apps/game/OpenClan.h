#pragma once
// A clan founded on the local server by another player, open to all, of the
// country and language a device's clan list asks for.

#include "tests/support/BackendServerFixture.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game_test {

// `owner` (signed in) founds an open clan named `name`; its group id.
inline std::string FoundOpenClan(test_support::BackendPlayer& owner, const std::string& name,
                                 const std::string& country, const std::string& language = "en") {
    const nlohmann::json summary = {{"language", language}, {"country", country}, {"city", ""}, {"minLevel", 0},
                                    {"description", ""}};
    return owner.Script("team/team_create", {{"name", name}, {"isOpenGroup", true}, {"summaryData", summary},
                                             {"ownerAttributes", {{"name", name + "Owner"}}}})["data"]["groupId"];
}

}  // namespace game_test
