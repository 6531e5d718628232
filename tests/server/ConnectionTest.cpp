// Connections under pressure: a real-time reader that falls behind, idle
// connections past the connection cap and the open-file limit, and accepts
// that fail for want of files.
#include "server/http/HttpServer.h"
#include "server/ws/RttHub.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;

// A plain TCP connection, for bytes exactly as sent and read.
class RawConnection {
public:
    // A failed socket or connect leaves _fd at -1 instead of throwing, so a caller that cares has
    // to ask IsOpen(). The connect can succeed before the server has accepted anything, because
    // the kernel completes it from the listen queue.
    explicit RawConnection(std::uint16_t port) {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (_fd >= 0 && connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(_fd);
            _fd = -1;
        }
    }
    ~RawConnection() {
        if (_fd >= 0) close(_fd);
    }
    // Two objects with one descriptor would close it twice, and the second close could hit a
    // number that has since been given to another file.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool IsOpen() const { return _fd >= 0; }
    // MSG_NOSIGNAL makes a send to a closed connection fail instead of raising SIGPIPE, which
    // would end the test program. The result is dropped, so a caller learns of a failed send only
    // from what Read returns afterwards.
    void Send(std::string_view bytes) { (void)::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    struct Received {
        std::string bytes;
        bool closed = false;  // the server ended the connection
    };
    // What arrives until the server closes the connection, for `limit` at most.
    Received Read(std::chrono::milliseconds limit) {
        Received out;
        // The deadline is fixed once and each poll gets only the time left, so bytes that trickle
        // in cannot stretch the wait. With a limit of 1000 ms and data after 300 ms, the next poll
        // waits 700 ms at most.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        char chunk[4096];
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd wanted{_fd, POLLIN, 0};
            // Time running out and a poll error both return what has arrived, with closed still
            // false. With _fd at -1, poll ignores the entry and just waits out the time.
            if (left.count() <= 0 || poll(&wanted, 1, static_cast<int>(left.count())) <= 0) return out;
            const ssize_t n = recv(_fd, chunk, sizeof chunk, 0);
            // recv gives 0 for an orderly end and -1 for an error such as a reset. Both count as
            // closed, since closing a socket with unread data commonly resets the connection.
            if (n <= 0) {
                out.closed = true;
                return out;
            }
            out.bytes.append(chunk, static_cast<std::size_t>(n));
        }
    }
    // One GET /health that closes the connection: its reply, or "" when none came within `limit`.
    std::string Health(std::chrono::milliseconds limit) {
        Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        Received reply = Read(limit);
        // The request asks for the close, so the end of the connection marks the end of the reply
        // and no length has to be parsed. Bytes that came without a close in time are dropped.
        return reply.closed ? reply.bytes : std::string();
    }

private:
    int _fd = -1;
};

server::HttpResponse Ok(server::HttpRequest&) { return server::HttpResponse::Text(200, "ok"); }
std::size_t SmallBodies(std::string_view) { return 1024; }
// Every request maps to the one user "p-1", whatever it carries, so the tests can name the
// receiver in SendTo and ConnectionCount beforehand.
std::optional<std::string> AnyoneIsP1(const server::HttpRequest&) { return "p-1"; }

// Polls about once a millisecond and evaluates done once more on return, so a condition that turns
// true during the last sleep still counts. done can run many times, so it should only look at
// state and change nothing.
template <class Done>
bool WaitFor(Done done, std::chrono::milliseconds limit = 2000ms) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    return done();
}

// A real-time client whose receive buffer is tiny and which reads only when told to.
struct SlowReader {
    explicit SlowReader(std::uint16_t port) : ws(io) {
        tcp::socket& socket = ws.next_layer();
        socket.open(tcp::v4());
        // The small buffer has to be set between open and connect, because the TCP handshake
        // settles the window scaling. Set later, it would hold back less of what the server can
        // push.
        socket.set_option(net::socket_base::receive_buffer_size(4096));
        socket.connect({net::ip::address_v4::loopback(), port});
        // A read that gets nothing gives up instead of hanging the test.
        timeval wait{3, 0};
        setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        // Well above the 8 MiB event sent below, so a read cannot fail on size and hide the
        // outcome under test.
        ws.read_message_max(64 * 1024 * 1024);
        ws.handshake("127.0.0.1", "/rtt");
    }
    // Blocks for one whole message, however many frames it came in. After a failure the string may
    // hold a part of a message, so callers look at error first.
    std::string Next(beast::error_code& error) {
        beast::flat_buffer buffer;
        ws.read(buffer, error);
        return beast::buffers_to_string(buffer.data());
    }
    // io stands before ws because members are built in declaration order and the stream needs its
    // context. Destruction runs the other way, so the stream goes first.
    net::io_context io;
    websocket::stream<tcp::socket> ws;
};

TEST(ConnectionTest, AReaderThatFallsBehindIsClosedOnceTheEventUnderWayIsWritten) {
    // Declared before http, so the server is destroyed first and does not outlive the hub it was
    // given.
    server::RttHub hub;
    server::HttpServer http({}, Ok, SmallBodies, AnyoneIsP1, hub);
    http.Start();
    SlowReader slow(http.Port());
    beast::error_code error;
    // Waiting for the CONNECT message means that the events below go to a connection the server
    // has already taken in.
    EXPECT_NE(slow.Next(error).find("CONNECT"), std::string::npos);
    ASSERT_FALSE(error) << error.message();

    // Far more than the socket buffers hold: its write stays under way while
    // the client reads nothing, and the next 1000 events overflow the queue.
    std::string large(8 * 1024 * 1024, ' ');
    // The pattern repeats every 26 bytes, so lost, shifted or overwritten bytes show in the
    // comparison. One repeated character could hide a shift.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>('a' + i % 26);
    hub.SendTo("p-1", large);
    for (int i = 0; i < 1000; ++i) hub.SendTo("p-1", "{\"n\":" + std::to_string(i) + "}");
    ASSERT_TRUE(WaitFor([&] { return hub.ConnectionCount("p-1") == 0; })) << "the slow reader is let go";

    // The event under way arrives whole, then the close; nothing queued behind it.
    const std::string first = slow.Next(error);
    ASSERT_FALSE(error) << error.message();
    // EXPECT_TRUE on the comparison keeps a failure from printing two strings of 8 MiB each.
    EXPECT_TRUE(first == large) << "the event under way was sent from freed memory (" << first.size() << " bytes)";
    slow.Next(error);
    // This error means that a close frame arrived, not that the connection merely broke off. Had
    // one of the small events come through, the read would have succeeded and error would be
    // empty.
    EXPECT_EQ(error, websocket::error::closed) << error.message();

    SlowReader next(http.Port());
    EXPECT_NE(next.Next(error).find("CONNECT"), std::string::npos) << "the server goes on";
    // Exactly 1, so the dropped connection left no entry behind for the same user.
    EXPECT_EQ(hub.ConnectionCount("p-1"), 1u);
}

TEST(ConnectionTest, AtTheCapTheLongestIdleMakesRoomABusyOneIsKeptAndIdleOnesTimeOut) {
    // Atomic because the server calls counted on a thread of its own while the test reads the
    // value in WaitFor.
    std::atomic<int> headers{0};
    server::RttHub hub;
    auto counted = [&](std::string_view) -> std::size_t {
        ++headers;
        return 1024;
    };
    {
        server::HttpServer::Options options;
        options.maxConnections = 2;
        server::HttpServer http(options, Ok, counted, AnyoneIsP1, hub);
        http.Start();
        // The declarators are initialized left to right, so oldest has been idle longer. Both stay
        // silent and fill the cap of 2, and the third connection below gets its 200 only if one of
        // them goes.
        RawConnection oldest(http.Port()), younger(http.Port());
        EXPECT_NE(RawConnection(http.Port()).Health(1000ms).find("200 OK"), std::string::npos);
        EXPECT_TRUE(oldest.Read(1000ms).closed) << "the connection idle longest made room";
    }
    {
        server::HttpServer::Options options;
        options.maxConnections = 2;
        server::HttpServer http(options, Ok, counted, AnyoneIsP1, hub);
        http.Start();
        // Two requests under way, their bodies still to come: nothing may be closed for room.
        RawConnection first(http.Port()), second(http.Port());
        // Requests of the block before may have counted too. From 0, the two POSTs below bring it
        // to exactly 2.
        headers = 0;
        for (RawConnection* busy : {&first, &second}) {
            busy->Send("POST /x HTTP/1.1\r\nHost: a\r\nConnection: close\r\nContent-Length: 5\r\n\r\n");
        }
        // Until its header has been read a connection still counts as idle and could be closed for
        // room, which would turn the 503 expected below into a 200.
        ASSERT_TRUE(WaitFor([&] { return headers == 2; }));
        EXPECT_NE(RawConnection(http.Port()).Health(1000ms).find("503"), std::string::npos);
        // These are the 5 bytes that Content-Length promised, so the request completes. The 200
        // shows that refusing the third connection did not disturb one under way.
        first.Send("hello");
        EXPECT_NE(first.Read(1000ms).bytes.find("200 OK"), std::string::npos);
    }
    {
        server::HttpServer::Options options;
        // One connection alone is no pressure on the cap, so the close comes from this time-out.
        // Read allows 2000 ms for it, twenty times as long, to suit a slow machine.
        options.headerTimeout = 100ms;
        server::HttpServer http(options, Ok, counted, AnyoneIsP1, hub);
        http.Start();
        RawConnection idle(http.Port());
        EXPECT_TRUE(idle.Read(2000ms).closed) << "an idle connection is closed after the header time-out";
    }
}

// Starts the backend program with its open-file limit lowered; its port, or 0.
pid_t StartBackendWithFileLimit(rlim_t files, const std::filesystem::path& folder, int& port) {
    const auto portFile = folder / "port";
    // The strings are built before the fork so that the child need not allocate. After a fork from
    // a program with threads, another thread's lock on the heap could stay held in the child.
    const std::string db = (folder / "db.sqlite").string();
    const std::string portPath = portFile.string();
    const pid_t child = fork();
    if (child == 0) {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        // Only the soft limit changes; the hard one keeps the value just read. Limits survive
        // execl, so the backend starts with this one.
        limit.rlim_cur = files;
        setrlimit(RLIMIT_NOFILE, &limit);
        execl(BACKEND_PROGRAM, BACKEND_PROGRAM, "--db", db.c_str(), "--port-file", portPath.c_str(), "--quiet",
              static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and buffered output copied
        // from the test program.
        _exit(127);
    }
    port = 0;
    // 500 tries 10 ms apart give the backend about 5 seconds. A file that is missing or still
    // empty leaves port at 0, and the loop goes on.
    for (int i = 0; i < 500 && port == 0; ++i) {
        std::ifstream(portFile) >> port;
        if (port == 0) std::this_thread::sleep_for(10ms);
    }
    // The caller has to signal and reap this child. A failed fork comes back as -1.
    return child;
}

TEST(ConnectionTest, IdleConnectionsPastTheOpenFileLimitLockNobodyOut) {
    rlimit own{};
    getrlimit(RLIMIT_NOFILE, &own);
    // The test holds more than 300 sockets itself, so it needs a higher soft limit of its own, as
    // far as the hard limit allows.
    if (own.rlim_cur < 1024 && own.rlim_max >= 1024) {
        own.rlim_cur = 1024;
        setrlimit(RLIMIT_NOFILE, &own);
    }
    test_support::TempDir folder;
    int port = 0;
    const pid_t child = StartBackendWithFileLimit(256, folder.path(), port);
    ASSERT_GT(child, 0);
    ASSERT_GT(port, 0);
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 300; ++i) idle.push_back(std::make_unique<RawConnection>(static_cast<std::uint16_t>(port)));
    // This covers the client's side only: a connection still waiting in the listen queue counts as
    // open too.
    for (const auto& connection : idle) ASSERT_TRUE(connection->IsOpen());

    // The other 300 connections stay open and silent, more than 256 files can hold, so the backend
    // has to let idle ones go to reach this request.
    const std::string reply = RawConnection(static_cast<std::uint16_t>(port)).Health(1000ms);
    EXPECT_NE(reply.find("200 OK"), std::string::npos) << "no answer within a second";
    idle.clear();
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    // A backend ended by a signal fails WIFEXITED, so only a normal exit with code 0 passes.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the server stops cleanly";
}

TEST(ConnectionTest, AnAcceptOutOfFilesWaitsInsteadOfSpinning) {
    // The pipes keep both processes in step. The child sends its port, waits for one byte while
    // the parent fills it with requests, then sends its measurement; both reads from fromChild
    // depend on that order.
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    // In a process of its own, the server's lowered file limit and measured processor time do not
    // mix with the test runner's.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child never returns into the test runner.
        long used = -1;
        std::uint16_t port = 0;
        try {
            server::RttHub hub;
            server::HttpServer::Options options;
            options.maxConnections = 100000;  // above the file limit: accepting runs out of files first
            server::HttpServer http(options, Ok, SmallBodies, AnyoneIsP1, hub);
            http.Start();
            port = http.Port();
            // A few files left for connections.
            const int probe = open("/dev/null", O_RDONLY);
            close(probe);
            rlimit limit{};
            getrlimit(RLIMIT_NOFILE, &limit);
            // open returns the lowest free descriptor, and the limit bounds descriptor numbers,
            // not a count. If probe was 12, the limit is 16 and only 12 to 15 can still be opened:
            // four files.
            limit.rlim_cur = static_cast<rlim_t>(probe + 4);
            setrlimit(RLIMIT_NOFILE, &limit);
            (void)!write(fromChild[1], &port, sizeof port);
            char go = 0;
            (void)!read(toChild[0], &go, 1);
            // RUSAGE_SELF adds user and system time over all threads, so a busy server thread
            // shows while this one sleeps. For example, 0 s and 34000 µs give 34 ms.
            auto cpuMs = [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000L +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000L;
            };
            const long before = cpuMs();
            std::this_thread::sleep_for(500ms);
            used = cpuMs() - before;
        } catch (...) {
        }
        // When the start failed, the parent still waits for a port. Sending 0 ends its read and
        // makes ASSERT_GT(port, 0) fail instead of hanging.
        if (port == 0) (void)!write(fromChild[1], &port, sizeof port);
        (void)!write(fromChild[1], &used, sizeof used);
        _exit(0);
    }
    std::uint16_t port = 0;
    ASSERT_EQ(read(fromChild[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
    ASSERT_GT(port, 0);
    // Requests whose bodies never come: none of them may be closed for room,
    // so the files stay taken and every accept fails.
    std::vector<std::unique_ptr<RawConnection>> busy;
    // 20 is well above the four files left. Connecting and sending work even for those not
    // accepted, because the kernel queues the connection and buffers its bytes.
    for (int i = 0; i < 20; ++i) {
        busy.push_back(std::make_unique<RawConnection>(port));
        busy.back()->Send("POST /x HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\n");
    }
    const char go = 1;
    ASSERT_EQ(write(toChild[1], &go, 1), 1);
    long used = -1;
    ASSERT_EQ(read(fromChild[0], &used, sizeof used), static_cast<ssize_t>(sizeof used));
    int status = 0;
    waitpid(child, &status, 0);
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
    // A thread retrying accept without a pause would use close to 500 ms in that time, while one
    // that waits uses almost none. 50 leaves room for ordinary work.
    EXPECT_LT(used, 50) << "milliseconds of processor time in half a second while out of files";
}

}  // namespace
