/*
 * Draws a two-word name from the asset whose Id matches the device language; RandomNames does the
 * drawing and RandomNameBuilder picks the asset and the fallback. GetNameStatic reaches the
 * current builder through the shared _last pointer.
 */
#include "online/community/RandomNameBuilder.h"

#include "platform/engine/host/Application.h"
#include "platform/random/Random.h"

#include <utility>

namespace online {

namespace {

std::string DrawName(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    return names[static_cast<std::size_t>(platform::random::GlobalRandom::Get().Range(0, static_cast<int>(names.size())))];
}

}  // namespace

std::string RandomNames::GetFirstName() const { return DrawName(FirstName); }

std::string RandomNames::GetSecondName() const { return DrawName(SecondName); }

RandomNameBuilder::RandomNameBuilder(std::vector<RandomNames> assets) : _assets(std::move(assets)) { _last = this; }

RandomNameBuilder::~RandomNameBuilder() {
    // A newer builder may have taken the place, and an older one must not clear it. An older
    // builder still alive does not get it back.
    if (_last == this) _last = nullptr;
}

std::string RandomNameBuilder::GetName() const {
    const std::string code = platform::engine::Application::systemLanguage() == "Russian" ? "ru" : "en";
    for (const RandomNames& names : _assets) {
        if (names.Id != code) continue;
        // Checked before drawing, since an empty list would leave a stray blank.
        if (names.FirstName.empty() || names.SecondName.empty()) return kFallbackName;
        return names.GetFirstName() + " " + names.GetSecondName();
    }
    return kFallbackName;
}

std::string RandomNameBuilder::GetNameStatic() { return _last != nullptr ? _last->GetName() : kFallbackName; }

}  // namespace online
