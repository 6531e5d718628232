#include "core/web/MailSender.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <thread>

#include "core/runtime/Exceptions.h"
#include "online/packs/EmailSettings.h"
#include "platform/net/SmtpClient.h"
#include "platform/routines/Routines.h"

namespace core {
namespace {

// "local@domain" with no blanks, brackets, separators or control bytes.
void CheckAddress(std::string_view address) {
    const auto at = address.find('@');
    const bool shaped = at != std::string_view::npos && at > 0 && at + 1 < address.size() &&
                        address.find('@', at + 1) == std::string_view::npos;
    const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F || c == '<' || c == '>' || c == ',' || c == ';' || c == '"' || c == '(' ||
               c == ')' || c == '\\';
    });
    if (!shaped || !clean) {
        throw FormatException("The text '" + std::string(address) +
                              "' is not in the form required for an e-mail address.");
    }
}

struct SendState {
    std::atomic<bool> done{false};
    std::exception_ptr error;  // written before `done`
};

platform::routines::Routine AwaitSend(std::shared_ptr<SendState> state,
                                      platform::promise::Promise<std::string> promise) {
    // The predicate holds a plain reference: the frame keeps `state` alive.
    const SendState& send = *state;
    // Checked from the next frame on: a send that failed at once (no host,
    // a refused connection) must not settle the promise inside Send.
    co_await platform::routines::NextFrame();
    co_await platform::routines::WaitUntil([&send] { return send.done.load(std::memory_order_acquire); });
    if (state->error) {
        promise.Reject(state->error);
    } else {
        promise.Resolve(std::string("Completed"));
    }
}

}  // namespace

MailSender MailSender::Create(std::string_view mail, std::string subject, std::string body) {
    MailSender sender;
    sender.Message(mail, std::move(subject), std::move(body));
    return sender;
}

MailSender& MailSender::Message(std::string_view mail, std::string subject, std::string body) {
    CheckAddress(mail);
    _from = std::string(mail);
    _to.clear();
    _subject = std::move(subject);
    _body = std::move(body);
    return *this;
}

MailSender& MailSender::AddAddress(std::string_view mail) {
    CheckAddress(mail);
    _to.emplace_back(mail);
    return *this;
}

platform::promise::Promise<std::string> MailSender::Send(platform::engine::Behaviour& asyncManager,
                                                         const online::EmailSettings& emailSettings) const {
    auto promise = platform::promise::Promise<std::string>::Create();
    auto state = std::make_shared<SendState>();
    // The worker owns copies of everything it needs, so it may outlive the
    // routine (and this sender) safely.
    std::thread([state, settings = emailSettings, from = _from, to = _to, subject = _subject, body = _body] {
        try {
            platform::net::SmtpClient::Send(settings.Smtp, Port, settings.Login, settings.Password, from, to, subject,
                                            body, /*useTls=*/true, TimeoutSeconds);
        } catch (...) {
            state->error = std::current_exception();
        }
        state->done.store(true, std::memory_order_release);
    }).detach();
    platform::routines::StartRoutine(asyncManager, AwaitSend(state, promise));
    return promise;
}

}  // namespace core
