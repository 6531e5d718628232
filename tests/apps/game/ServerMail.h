#pragma once
// A mail as the local server's test control takes it ("/test/server_mail"),
// shown to every player: no version, team, country, language or level
// bounds. `gifts` is a list of {type, count}.

#include <nlohmann/json.hpp>

#include <string>

namespace game_test {

inline nlohmann::json ServerMailToEveryone(const std::string& title, const std::string& body,
                                           const std::string& signature, const std::string& priority, bool autorun,
                                           const nlohmann::json& gifts = nullptr) {
    nlohmann::json mail = {{"title", title},
                           {"body", body},
                           {"signature", signature},
                           {"priority", priority},
                           {"autorun", autorun ? "true" : "false"},
                           {"properties", {{"start_version", ""}, {"version", ""}, {"user_id", ""},
                                           {"user_team", ""}, {"country", ""}, {"language", ""},
                                           {"level_progress", "0"}}}};
    if (!gifts.is_null()) mail["gifts"] = gifts;
    return mail;
}

}  // namespace game_test
