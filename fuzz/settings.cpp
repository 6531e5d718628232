// Designer settings records in their field-by-field JSON form, as installers
// read them: refused only with JsonError; read, written and read again, a
// record writes the same text.

#include "FuzzSupport.h"

#include "app/input/InputManagerInstaller.h"
#include "app/scenes/SceneManagerInstaller.h"
#include "app/text/LocalizationSystemInstaller.h"
#include "core/logging/LogSystemInstaller.h"
#include "platform/json/Json.h"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
    std::string first;
    try {
        first = platform::json::ToJsonText(platform::json::FromJsonText<T>(text, "fuzz.json"));
    } catch (const platform::json::JsonError&) {
        return;
    }
    // What was written must read (no catch here) and write the same again.
    FUZZ_CHECK(platform::json::ToJsonText(platform::json::FromJsonText<T>(first, "written")) == first);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string_view text = fuzz::Text(data, size);
    RoundTrip<core::LogSystemSettings>(text);
    RoundTrip<app::InputManagerSettings>(text);
    RoundTrip<app::SceneManagerSettings>(text);
    RoundTrip<app::LocalizationSystemSettings>(text);
    return 0;
}
