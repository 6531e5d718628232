#pragma once
// The one log of the game.
//
// Protocol: the container builds the handler, then one LogSystem, which
// installs that handler as the host logger's handler (every message of the
// process passes it from then on), asks it to Save once and logs
// "Logging system initialized". Components log through an injected instance
// (Log, LogTrace ... LogFatal) or the static shortcuts (Trace ... Fatal), which
// go through the instance once it exists and write unfiltered lines straight
// to the host logger before that.
//
// A line is "[" + level name + "] " + the parts' text forms joined by ", "
// (an absent part adds no text but keeps its separators). Levels below the
// build's limit (LogLimitProd in Prod and Stage builds, LogLimitQA in QA
// builds) cost one comparison and write nothing. Warning goes to the host as a
// warning, Error, Fatal and Exception as errors, lower levels as plain
// messages.
//
// Destroying the instance puts the host logger's previous handler back and
// clears the static instance, so a handler never outlives its installation.
// The line buffer is reused for every line; it is per thread, so a worker
// thread that logs never tears a main-thread line.

#include <memory>
#include <string>
#include <string_view>

#include "core/logging/ELogType.h"
#include "core/runtime/GameVersion.h"
#include "core/logging/ICustomLogHandler.h"
#include "core/text/TextForm.h"
#include "platform/di/Inject.h"

namespace core {

class LogSystem {
public:
    using Inject = platform::di::Inject<GameVersion, platform::di::Id<"LogLimitQA", ELogType>,
                                        platform::di::Id<"LogLimitProd", ELogType>, ICustomLogHandler&>;

    LogSystem(GameVersion version, ELogType logLimitQA, ELogType logLimitProd, ICustomLogHandler& logHandler);
    // The same without the start line: a stand-in log for the time before the
    // game's own exists (the program's boot), so the run announces one log.
    struct Quiet {};
    LogSystem(GameVersion version, ELogType logLimitQA, ELogType logLimitProd, ICustomLogHandler& logHandler, Quiet);
    ~LogSystem();
    LogSystem(const LogSystem&) = delete;
    LogSystem& operator=(const LogSystem&) = delete;

    template <class... Parts>
    void Log(ELogType level, const Parts&... parts) {
        if (level < _activeLimit) return;
        Write(level, parts...);
    }

    template <class... Parts> void LogTrace(const Parts&... parts) { Log(ELogType::Trace, parts...); }
    template <class... Parts> void LogAssert(const Parts&... parts) { Log(ELogType::Assert, parts...); }
    template <class... Parts> void LogDebug(const Parts&... parts) { Log(ELogType::Debug, parts...); }
    template <class... Parts> void LogTrivial(const Parts&... parts) { Log(ELogType::Trivial, parts...); }
    template <class... Parts> void LogInfo(const Parts&... parts) { Log(ELogType::Info, parts...); }
    template <class... Parts> void LogWarning(const Parts&... parts) { Log(ELogType::Warning, parts...); }
    template <class... Parts> void LogError(const Parts&... parts) { Log(ELogType::Error, parts...); }
    template <class... Parts> void LogFatal(const Parts&... parts) { Log(ELogType::Fatal, parts...); }

    // Through the instance when it exists (its limit applies); unfiltered
    // straight to the host logger before.
    template <class... Parts>
    static void LogStatic(ELogType level, const Parts&... parts) {
        if (_instance != nullptr) {
            _instance->Log(level, parts...);
        } else {
            Write(level, parts...);
        }
    }

    template <class... Parts> static void Trace(const Parts&... parts) { LogStatic(ELogType::Trace, parts...); }
    template <class... Parts> static void Assert(const Parts&... parts) { LogStatic(ELogType::Assert, parts...); }
    template <class... Parts> static void Debug(const Parts&... parts) { LogStatic(ELogType::Debug, parts...); }
    template <class... Parts> static void Trivial(const Parts&... parts) { LogStatic(ELogType::Trivial, parts...); }
    template <class... Parts> static void Info(const Parts&... parts) { LogStatic(ELogType::Info, parts...); }
    template <class... Parts> static void Warning(const Parts&... parts) { LogStatic(ELogType::Warning, parts...); }
    template <class... Parts> static void Error(const Parts&... parts) { LogStatic(ELogType::Error, parts...); }
    template <class... Parts> static void Fatal(const Parts&... parts) { LogStatic(ELogType::Fatal, parts...); }

    // Hands the handler's lines and errors to the support log.
    void SendLog();
    // SendLog of the instance; nothing when there is none.
    static void SendReport();

private:
    template <class... Parts>
    static void Write(ELogType level, const Parts&... parts) {
        std::string& line = BeginLine(level);
        bool first = true;
        ((first ? void(first = false) : void(line.append(", ")), AppendText(line, parts)), ...);
        EndLine(level, line);
    }

    static std::string& BeginLine(ELogType level);
    static void EndLine(ELogType level, const std::string& line);

    static inline LogSystem* _instance = nullptr;

    GameVersion _version;
    ELogType _logLimitQa;
    ELogType _logLimitProd;
    ELogType _activeLimit;
    ICustomLogHandler& _logHandler;
    std::shared_ptr<platform::log::ILogHandler> _previousHandler;
};

}  // namespace core
