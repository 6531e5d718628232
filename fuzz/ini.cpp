// INI documents: read never fails; load, save, load keeps every section and
// entry, and saving again writes the same text. Reading bytes through a
// stream (byte-order marks) gives a document that round-trips the same way.

#include "FuzzSupport.h"

#include "app/config/IniFile.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Entries(const app::IniFile& file) {
    std::vector<std::string> lines;
    for (const auto& [name, section] : file) {
        lines.push_back("[" + name + "]");
        for (const auto& [key, value] : *section) lines.push_back(key + "=" + value.Value.value_or("<none>"));
    }
    return lines;
}

void CheckRoundTrip(app::IniFile& file) {
    file.SaveEmptySections = true;
    const std::string written = file.GetContents();
    app::IniFile again;
    again.SaveEmptySections = true;
    again.LoadText(written);
    FUZZ_CHECK(Entries(again) == Entries(file));
    FUZZ_CHECK(again.GetContents() == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string_view text = fuzz::Text(data, size);
    app::IniFile file;
    file.LoadText(text);
    CheckRoundTrip(file);

    std::istringstream stream{std::string(text)};
    app::IniFile decoded;
    decoded.Load(stream);
    CheckRoundTrip(decoded);
    return 0;
}
