#pragma once
// Hands a feedback mail to a web function that sends it on the server's side:
// a routine on `asyncManager` POSTs the form fields "subject" and "body" to
// `url` (no time-out). An empty subject or body sends and logs nothing. The
// outcome is only logged: a connection failure or an HTTP error as two
// warnings ("Can't send feedback email, because of error." and the reply's
// body), anything else at Trace as "Send feedback email: " + the reply.

#include <string>

namespace platform::engine {
class Behaviour;
}

namespace core {

class WebMailSender {
public:
    static void SendMail(platform::engine::Behaviour& asyncManager, std::string url, std::string subject,
                         std::string body);
};

}  // namespace core
