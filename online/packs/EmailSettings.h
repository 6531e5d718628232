#pragma once
// The mail account the mail sender uses, bound by the pack-manager installer.
// All three values are settings of the build, empty by default. The password
// is a secret: it belongs in the protected credential store or the build's
// private settings, never in source or a committed settings file, and is
// never logged or shown (this record has no text form on purpose).

#include <string>

namespace online {

struct EmailSettings {
    std::string Smtp;      // host name of the SMTP server
    std::string Login;     // account name
    std::string Password;  // account password
};

}  // namespace online
