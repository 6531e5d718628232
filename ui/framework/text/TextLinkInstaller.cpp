/*
 * Binds the link settings and the address opener, and holds the check that decides which addresses
 * may open. MayOpen narrows the address step by step, from scheme to characters to host, and
 * refuses at the first step that fails.
 */
#include "ui/framework/text/TextLinkInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/ui/links/IUrlOpener.h"
#include "platform/ui/links/RecordingUrlOpener.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

bool TextLinkSettings::MayOpen(std::string_view url) const {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size() || Lower(url.substr(0, kScheme.size())) != kScheme) return false;
    for (unsigned char c : url) {
        // Browsers may read a backslash as a slash, so the host found here could differ from the
        // one visited.
        if (c <= 0x20 || c == 0x7f || c == '\\') return false;
    }
    const std::string_view rest = url.substr(kScheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // A user part ("trusted@elsewhere") would send the browser to another host.
    if (authority.find('@') != std::string_view::npos) return false;
    // The port is cut off and plays no part in the match: "Host:8080/a" is compared as "host". An
    // empty AllowedHosts list permits nothing.
    const std::string host = Lower(authority.substr(0, authority.find(':')));
    if (host.empty()) return false;
    return std::any_of(AllowedHosts.begin(), AllowedHosts.end(),
                       [&](const std::string& allowed) { return Lower(allowed) == host; });
}

void TextLinkInstaller::InstallBindings() {
    Container().BindInstance(Settings());
    if (_opener) {
        // The lambda holds its own shared pointer, so the opener lives as long as the binding
        // keeps the lambda.
        Container().Bind<platform::ui::IUrlOpener>().FromMethod([opener = _opener] { return opener.get(); }).AsSingle();
        return;
    }
    Container().Bind<platform::ui::IUrlOpener, platform::ui::RecordingUrlOpener>().To<platform::ui::RecordingUrlOpener>().AsSingle();
}

}  // namespace ui
