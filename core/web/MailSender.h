#pragma once
// Sends one plain-text mail over SMTP with the account of EmailSettings.
//
// Protocol: Create (or Message) starts a message from a sender address with a
// subject and a body; AddAddress adds recipients; Send hands a copy of the
// message to a worker thread that talks to `Smtp` on port 587, upgrading the
// connection to TLS (certificate validated as always) before the login. A
// routine on `asyncManager` checks once per frame whether the send has ended
// and then settles the promise: resolved with "Completed", or rejected with
// the send's failure (platform::net::SmtpError; missing settings fail the
// same way). Nothing is logged; the password never appears in an error. A
// malformed address throws FormatException at once. The send gives up after
// 100 seconds; if the routine's host goes first, the promise stays pending.

#include <string>
#include <string_view>
#include <vector>

#include "platform/promise/Promise.h"

namespace platform::engine {
class Behaviour;
}
namespace online {
struct EmailSettings;
}

namespace core {

class MailSender {
public:
    static constexpr int Port = 587;
    static constexpr int TimeoutSeconds = 100;

    static MailSender Create(std::string_view mail, std::string subject, std::string body);

    MailSender& Message(std::string_view mail, std::string subject, std::string body);
    MailSender& AddAddress(std::string_view mail);
    platform::promise::Promise<std::string> Send(platform::engine::Behaviour& asyncManager,
                                                 const online::EmailSettings& emailSettings) const;

    const std::string& From() const { return _from; }
    const std::vector<std::string>& To() const { return _to; }
    const std::string& Subject() const { return _subject; }
    const std::string& Body() const { return _body; }

private:
    MailSender() = default;

    std::string _from;
    std::vector<std::string> _to;
    std::string _subject;
    std::string _body;
};

}  // namespace core
