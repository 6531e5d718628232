// Language files (content/texts/<code>.json): a file reads or is refused with
// JsonError naming it; what reads holds one text per key, each key once.

#include "FuzzSupport.h"

#include "app/text/LocalizationAsset.h"
#include "platform/json/JsonError.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    // Set up once per process and reused by each input; the process id in the folder name keeps
    // parallel fuzzers from overwriting each other's file.
    static const std::filesystem::path file = [] {
        static const auto folder = std::filesystem::temp_directory_path() / ("fuzz-language-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        // The folder is static, so this captureless handler can name it, and it is built before
        // the handler is registered, so it is destroyed only after the handler has run.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return folder / "en.json";
    }();
    {
        // The enclosing block closes the stream, flushing the bytes before LoadFile opens the
        // file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        const auto asset = app::LocalizationAsset::LoadFile(file);
        FUZZ_CHECK(asset.Id == "en");
        FUZZ_CHECK(asset.Keys.size() == asset.Values.size());
        // The set drops repeats: keys a, b, a give 2 against 3 and fail.
        FUZZ_CHECK(std::set<std::string>(asset.Keys.begin(), asset.Keys.end()).size() == asset.Keys.size());
    } catch (const platform::json::JsonError& error) {
        FUZZ_CHECK(std::string_view(error.what()).find(file.string()) != std::string_view::npos);
    }
    return 0;
}
