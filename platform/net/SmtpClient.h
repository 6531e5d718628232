#pragma once
// Sending one plain-text mail over SMTP. Blocking; any thread may call it.
//
// With `useTls` the connection is upgraded with STARTTLS (as on port 587)
// before anything else is sent, and the server's certificate is validated
// like every other one; a server without STARTTLS fails the send. Without
// TLS only an unauthenticated send is allowed: credentials are never sent in
// the clear. The password never appears in a message or a log line.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::net {

class SmtpError : public std::runtime_error {
public:
    explicit SmtpError(const std::string& message) : std::runtime_error(message) {}
};

class SmtpClient {
public:
    // Throws SmtpError for bad arguments (before connecting) and for a failed
    // send. `timeoutSeconds` covers the whole send; 0 means no limit.
    static void Send(std::string_view server, int port, std::string_view user, std::string_view password,
                     std::string_view from, const std::vector<std::string>& to, std::string_view subject,
                     std::string_view body, bool useTls, int timeoutSeconds);
};

}  // namespace platform::net
