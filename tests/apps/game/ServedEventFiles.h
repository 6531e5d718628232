#pragma once
// A copy of the shipped remote files (with the network probe) for the local
// content server, whose sample events start on the day before today, so the
// game's clock, which is the real one here, always finds them running. The
// shipped files keep fixed dates and may last at most a year.

#include "server/BackendServer.h"
#include "tests/support/Paths.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace game_test {

// "dd-MM-yyyy", the event files' form, of the UTC day before today.
inline std::string YesterdayEventDate() {
    using namespace std::chrono;
    const year_month_day day{floor<days>(system_clock::now()) - days(1)};
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(day.day()),
                  static_cast<unsigned>(day.month()), static_cast<int>(day.year()));
    return text;
}

struct ServedEventFiles {
    ServedEventFiles() {
        namespace fs = std::filesystem;
        fs::copy(test_support::ContentDir() / "remote", folder.path(), fs::copy_options::recursive);
        const std::string start = YesterdayEventDate();
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || !name.starts_with("events_") || entry.path().extension() != ".json") continue;
            nlohmann::ordered_json file = nlohmann::ordered_json::parse(std::ifstream(entry.path(), std::ios::binary));
            for (auto& event : file["events"]) event["start_date"] = start;
            std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << file.dump(2);
        }
    }
    server::BackendServerOptions Options() const {
        server::BackendServerOptions options;
        options.contentDir = folder.path();
        return options;
    }
    test_support::TempDir folder;
};

}  // namespace game_test
