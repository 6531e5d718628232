/*
 * Checks the two content server addresses and empties those that break the rules, so later code
 * has only to test for an empty address.
 */
#include "online/packs/UrlSettings.h"

#include "core/logging/LogSystem.h"
#include "platform/net/UrlPolicy.h"

#include <utility>

namespace online {

std::optional<std::string> UrlSettings::ContentServerProblem(std::string_view address) {
    // Must come first: an unset address is allowed, yet it would fail the checks below.
    if (address.empty()) return std::nullopt;
    if (!platform::net::IsSecureOrLoopback(address)) {
        return std::string("it is neither https nor http to this machine");
    }
    // The version is appended directly, so "host" and "1.2" would become "host1.2".
    if (!address.ends_with('/')) return std::string("it does not end with \"/\"");
    return std::nullopt;
}

UrlSettings UrlSettings::CheckedAddresses(UrlSettings settings) {
    // The pairs hold pointers into the by-value parameter, so clearing an address changes the
    // returned settings and not the caller's.
    for (auto [field, address] : {std::pair{"UrlGcdnPackServer", &settings.UrlGcdnPackServer},
                                  std::pair{"UrlPackServer", &settings.UrlPackServer}}) {
        if (auto problem = ContentServerProblem(*address)) {
            // Logged before the clear, since the message quotes the refused address.
            core::LogSystem::Error("PackManagerInstaller.json: field \"URLSettings." + std::string(field) + "\": " +
                                   *address + " is refused: " + *problem);
            address->clear();
        }
    }
    return settings;
}

}  // namespace online
