// The transport and the storage under the services: bounds on bodies and
// request rates, the schema's versions, and the program itself started,
// asked and stopped as `make run` does.
#include "server/storage/Database.h"
#include "server/storage/Schema.h"
#include "tests/support/BackendServerFixture.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace {

using test_support::BackendHttpClient;
using test_support::BackendPlayer;
using test_support::BackendServerFixture;
using Json = nlohmann::json;

TEST(TransportTest, RequestRatesAreBoundedPerPlayerAndRefillOnTheClock) {
    server::BackendServerOptions options;
    // One request a second with a burst of three: small enough to empty by hand and to refill with
    // one step of the clock.
    options.requestsPerSecond = 1;
    options.requestBurst = 3;
    BackendServerFixture server(options);
    // The clock is held still before the first request. Otherwise real time passing during the
    // calls could refill a bucket and let the fourth one through.
    server.SetClock(1'000'000);
    BackendPlayer player(server);
    player.SignInAnonymous();
    BackendPlayer other(server);
    other.SignInAnonymous();
    // Three calls use up the burst of 3. The sign-in before them takes nothing from it, or the
    // third would already be refused.
    for (int i = 0; i < 3; ++i) player.Call("playerstatistics/read");
    auto refused = player.Raw("playerstatistics/read");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.Json()["reason_code"], 40390);
    other.Call("playerstatistics/read");  // a bucket per player
    // 1000 ms at one request a second gives back one request, just enough for the call that
    // follows.
    server.AdvanceClock(1000);
    player.Call("playerstatistics/read");
}

TEST(TransportTest, BodiesAndHeadersAreBoundedAndKeepAliveCarriesManyRequests) {
    BackendServerFixture server;
    BackendHttpClient http(server.Port());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(http.Send("GET", "/health").status, 200);
    // Ten bytes past 1 MiB. The body is only spaces, but the answer is 413 for its size and not
    // 400 for its content.
    auto large = http.Send("POST", "/api/authentication/anonymous", std::string(1024 * 1024 + 10, ' '));
    EXPECT_EQ(large.status, 413);
    EXPECT_EQ(large.Json()["reason_code"], 40003);
    // A new client, so that the header check does not depend on the state in which the refused
    // upload left the first connection.
    BackendHttpClient fresh(server.Port());
    auto header = fresh.Send("GET", "/health", "", {{"X-Filler", std::string(20000, 'x')}});
    // Which error answers a 20000-character header is left open; the test only demands that the
    // request does not succeed.
    EXPECT_NE(header.status, 200);
    // An unknown path gives 404, while a known path asked with the wrong method gives 405.
    EXPECT_EQ(BackendHttpClient(server.Port()).Send("GET", "/nowhere").status, 404);
    EXPECT_EQ(BackendHttpClient(server.Port()).Send("GET", "/api/authentication/anonymous").status, 405);
}

TEST(TransportTest, ABodyNestedTooDeeplyIsRefusedBeforeItIsRead) {
    BackendServerFixture server;
    BackendPlayer player(server);
    player.SignInAnonymous();
    // The brackets balance, so the depth of 100000 is the only thing wrong. The text is about 200
    // kB, well under 1 MiB, which keeps the size bound with its 413 from answering first.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    auto reply = player.Http().Send("POST", "/api/entity/create",
                                    R"({"entityType":"save_data","data":{"x":)" + deep + "}}",
                                    {{"Authorization", "Bearer " + player.sessionToken}});
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(reply.Json()["reason_code"], 40001);
    // Brackets inside texts are no nesting.
    player.Call("entity/create", {{"entityType", "save_data"}, {"data", {{"x", std::string(1000, '[')}}}});
}

TEST(TransportTest, TestOnlyCallsNeedTestMode) {
    test_support::TempDir folder;
    server::BackendServerOptions options;
    options.database = folder.path() / "db.sqlite";
    options.quiet = true;
    // Built directly from options that do not ask for test mode, unlike the fixture's server,
    // whose /test paths the other tests use. It is declared after the folder and so is destroyed
    // before it.
    server::BackendServer plain(options);
    plain.Start();
    BackendHttpClient http(plain.Port());
    // The answer is the same 404 that an unknown path gets, so a server without test mode does not
    // show that these calls exist.
    EXPECT_EQ(http.Send("POST", "/test/clock", R"({"nowMs": 5})").status, 404);
    EXPECT_EQ(http.Send("POST", "/test/identity_provider", R"({"authType":"Steam","externalId":"a","token":"b"})").status, 404);
}

TEST(SchemaTest, AFreshFileGetsTheLatestSchemaAndANewerOneIsRefusedUntouched) {
    test_support::TempDir folder;
    const auto file = folder.path() / "db.sqlite";
    {
        server::Database db(file);
        EXPECT_EQ(db.SchemaVersion(), server::Schema::Latest());
        // Marks the file as written by a far newer schema. The block then ends, which closes the
        // database before it is opened again.
        db.Execute("PRAGMA user_version = 99");
    }
    // The braces matter: `server::Database(file)` as a statement would declare a variable named
    // `file` instead of opening the path.
    EXPECT_THROW(server::Database{file}, server::DatabaseError);
    {
        // The temporary stream is destroyed at the end of the statement, so the text is on disk
        // before the file is opened as a database.
        std::ofstream(folder.path() / "garbage.sqlite") << "this is no database, just text long enough to be read";
    }
    EXPECT_THROW(server::Database{folder.path() / "garbage.sqlite"}, server::DatabaseError);
}

TEST(SchemaTest, ReopeningKeepsTheDataAndTheJournalIsWal) {
    test_support::TempDir folder;
    const auto file = folder.path() / "db.sqlite";
    {
        server::Database db(file);
        // The subject is bound as a value and not pasted into the SQL, so its quote and its DROP
        // TABLE stay plain text. Reading it back below shows that both the row and the table
        // survived.
        db.Prepare("INSERT INTO outbox (source, sender, subject, body, stored_at) VALUES (?, ?, ?, ?, ?)")
            .Bind("test", "", "'; DROP TABLE outbox; --", "b", 1)
            .Run();
    }
    server::Database db(file);
    // SQLite keeps WAL mode in the file itself; here it is asked through the second, reopened
    // connection.
    server::Statement journal = db.Prepare("PRAGMA journal_mode");
    ASSERT_TRUE(journal.Step());
    EXPECT_EQ(journal.Text(0), "wal");
    server::Statement row = db.Prepare("SELECT subject FROM outbox");
    ASSERT_TRUE(row.Step());
    EXPECT_EQ(row.Text(0), "'; DROP TABLE outbox; --");
}

TEST(BackendProgramTest, ItWritesItsPortServesAndStopsCleanlyOnSigterm) {
    test_support::TempDir folder;
    const auto portFile = folder.path() / "port";
    const std::string db = (folder.path() / "db.sqlite").string();
    const std::string port = portFile.string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // execl returns only when it fails. The null that ends its variable arguments is cast
        // because a bare nullptr need not be passed as a char pointer there.
        execl(BACKEND_PROGRAM, BACKEND_PROGRAM, "--db", db.c_str(), "--port-file", port.c_str(), "--quiet",
              static_cast<char*>(nullptr));
        // _exit skips the exit handlers and stream buffers copied from the test process, which
        // exit would run and flush a second time. 127 is the status shells use for a command that
        // cannot be run.
        _exit(127);
    }
    int number = 0;
    // Waits up to 200 times 10 ms, about two seconds, for the port. A file that is missing or
    // still empty leaves the number at 0, and the loop goes on.
    for (int i = 0; i < 200 && number == 0; ++i) {
        std::ifstream(portFile) >> number;
        if (number == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GT(number, 0);
    BackendHttpClient http(static_cast<std::uint16_t>(number));
    EXPECT_EQ(http.Send("GET", "/health").body, "ok");
    EXPECT_EQ(http.Send("POST", "/test/clock", "{}").status, 404) << "no test mode unless asked";
    kill(child, SIGTERM);
    int status = 0;
    // The program must be reaped before the checks: only then is its status known and its removal
    // of the port file finished.
    waitpid(child, &status, 0);
    // A process ended by the signal's default action would not count as exited, so this shows that
    // the program handles SIGTERM and returns by itself.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(std::filesystem::exists(portFile));
}

TEST(BackendProgramTest, ABadArgumentOrABusyPortEndsItWithItsStatus) {
    // std::system returns a wait status and not the exit code, so it has to be unpacked; -1 stands
    // for an end without an exit code.
    auto run = [](const std::string& arguments) {
        const std::string command = std::string(BACKEND_PROGRAM) + " " + arguments + " --quiet >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // Status 2 means arguments that cannot be used, and 1 a server that could not start.
    EXPECT_EQ(run("--port nope"), 2);
    EXPECT_EQ(run("--unknown"), 2);
    // The fixture holds its port while the program tries to take the same one. The program gets a
    // database folder of its own, so the port is all they compete for.
    BackendServerFixture busy;
    test_support::TempDir folder;
    EXPECT_EQ(run("--port " + std::to_string(busy.Port()) + " --db " + (folder.path() / "db.sqlite").string()), 1);
}

}  // namespace
