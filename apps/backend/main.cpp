// The local backend server program: parses its options, starts the server
// (server/BackendServer.h) on 127.0.0.1, writes the port to the port file
// once it listens, and runs until SIGINT, SIGTERM or SIGHUP.
#include "server/BackendServer.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <signal.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// kUsage states these three values for callers, so a change here must be made there too.
constexpr int kExitOk = 0;
constexpr int kExitCannotStart = 1;
constexpr int kExitBadArguments = 2;

const char* kUsage =
    "Usage: backend [options]\n"
    "Runs the local backend server on 127.0.0.1 until SIGINT, SIGTERM or SIGHUP.\n"
    "\n"
    "  --port N          the port (default 0: a free one)\n"
    "  --port-file FILE  write the port there once listening (removed at exit)\n"
    "  --db FILE         the SQLite database (default backend.sqlite)\n"
    "  --content-dir DIR the content server's files (served under /cdn/)\n"
    "  --store-catalog FILE  the simulated app store's products and prices (JSON)\n"
    "  --store-key FILE  the app store's signing key (default: the database's path + .store-key.pem)\n"
    "  --test-mode       serve the test-only calls (identity provider, driven clock, ...)\n"
    "  --quiet           no log lines\n"
    "  --help            show this text\n"
    "\n"
    "Exit status: 0 after a stop, 1 when it cannot start, 2 for a bad argument.\n";

// Returns false when the temporary file cannot be opened or the rename fails. The temporary file
// lies in the same folder as the target, which keeps the rename within one file system.
bool WritePortFile(const std::filesystem::path& file, std::uint16_t port) {
    // Written whole under another name, then renamed: a reader never sees half a number.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        // The inner block closes the stream, and so flushes the number to the file, before the
        // rename makes it visible.
        std::ofstream out(temporary, std::ios::trunc);
        out << port << '\n';
        if (!out) return false;
    }
    // The error_code form reports a failed rename as a value, so the caller can print its own
    // message.
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    server::BackendServerOptions options;
    options.database = "backend.sqlite";
    std::filesystem::path portFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Takes the next argument and advances the loop's own index, so the loop does not read the
        // value as an option. The value is not examined: "--db --quiet" names a database
        // "--quiet". When no argument is left, the program ends here.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) {
                std::cerr << "backend: " << argument << " needs a value\n";
                std::exit(kExitBadArguments);
            }
            return argv[++i];
        };
        // Arguments are handled from left to right, so a bad one standing before --help ends the
        // program first.
        if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return kExitOk;
        } else if (argument == "--port") {
            const std::string_view text = value();
            unsigned port = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
            // The whole text must be a number: "80x" stops before the end, an empty text or "-1"
            // is an error, and "70000" parses but exceeds the range. The check must precede the
            // cast to 16 bits, which would wrap 70000 to 4464.
            if (error != std::errc() || end != text.data() + text.size() || port > 65535) {
                std::cerr << "backend: --port needs a number from 0 to 65535, got '" << text << "'\n";
                return kExitBadArguments;
            }
            options.port = static_cast<std::uint16_t>(port);
        } else if (argument == "--port-file") {
            portFile = std::string(value());
        } else if (argument == "--db") {
            options.database = std::string(value());
        } else if (argument == "--content-dir") {
            options.contentDir = std::string(value());
        } else if (argument == "--store-catalog") {
            options.storeCatalog = std::string(value());
        } else if (argument == "--store-key") {
            options.storeKeyFile = std::string(value());
        } else if (argument == "--test-mode") {
            options.testMode = true;
        } else if (argument == "--quiet") {
            options.quiet = true;
        } else {
            std::cerr << "backend: unknown argument '" << argument << "'\nTry 'backend --help'.\n";
            return kExitBadArguments;
        }
    }
    // An empty folder option means none was given and is accepted. The check comes after the loop,
    // so with a repeated option only the last value counts.
    if (!options.contentDir.empty() && !std::filesystem::is_directory(options.contentDir)) {
        std::cerr << "backend: --content-dir " << options.contentDir << " is not a folder\n";
        return kExitBadArguments;
    }

    // Block the stop signals before the server's threads exist, so only
    // sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    // Threads inherit the mask of the thread that creates them. A stop signal that arrives while
    // the server is still starting stays pending, and sigwait takes it afterwards.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Without this, writing to a connection the client has closed could end the whole process;
    // ignored, the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);

    server::BackendServer backend(options);
    try {
        // Must come before Port is read: with port 0 the system picks the number, which is not
        // known until the server listens.
        backend.Start();
    } catch (const std::exception& error) {
        std::cerr << "backend: cannot start: " << error.what() << '\n';
        return kExitCannotStart;
    }
    // Written only after a successful start, so the file's appearance tells a waiting program that
    // it can connect.
    if (!portFile.empty() && !WritePortFile(portFile, backend.Port())) {
        std::cerr << "backend: cannot write the port file " << portFile << '\n';
        return kExitCannotStart;
    }
    int received = 0;
    // Holds the main thread until one of the three signals comes, and takes it without running a
    // handler, so the shutdown below is ordinary code.
    sigwait(&stopSignals, &received);
    if (!options.quiet) std::cerr << "[backend] stopping (signal " << received << ")\n";
    // The server stops before its port file goes, and a failed removal does not change the exit
    // status.
    backend.Stop();
    if (!portFile.empty()) {
        std::error_code ignored;
        std::filesystem::remove(portFile, ignored);
    }
    return kExitOk;
}
