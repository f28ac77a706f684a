#include "platform/core/logging/capture/log_capture.h"
#include "platform/core/logging/console_log_sink.h"
#include "platform/core/logging/engine_log_handler.h"
#include "platform/core/logging/global_log_context.h"
#include "platform/core/logging/log_context.h"
#include "platform/core/logging/logger_configuration.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace tavrin::pelk {
namespace {

using testing::ElementsAre;
using testing::Pair;

const Logger logger = LogManager::ForChannel("Table");

TEST(Logger, FillsPlaceholdersAndNeverReadsValuesAsTemplates) {
    LogCapture log;
    logger.Information("Dealt {DeckId} to {Name}: {Won}", 7, QString("Ann"), true);
    logger.Information("{1} before {0}, {1}", "a", std::string("b"));
    logger.Information("{A} {B}", "{B}", 1.5);
    logger.Information("{{{A}}} {not one} {Missing} {", 1);
    logger.Information(R"({"as": {{it}} {Stands}})");
    logger.Information("{@List} {Map} {None} {Level} {Json}", std::vector{"x", "y"}, std::map<int, bool>{{1, true}},
                       std::optional<int>(), LogLevel::Fatal, nlohmann::ordered_json{{"k", 2}});
    logger.Information("{Url} {Path}", QUrl("http://ann:secret@host/a"), std::filesystem::path("/a/b"));

    EXPECT_THAT(log.Messages(), ElementsAre("Dealt 7 to Ann: True", "b before a, b", "{B} 1.5",
                                            "{1} {not one} {Missing} {", R"({"as": {{it}} {Stands}})",
                                            R"(["x","y"] {"1":true} null Fatal {"k":2})", "http://ann@host/a /a/b"));
}

TEST(LogManager, WritesOnlyInformationAndAboveAndOnlyWhileALoggerIsInstalled) {
    logger.Information("too early");
    LogCapture log;
    logger.Debug("too fine");
    logger.Warning("kept");
    {
        const ScopedLogger none(nullptr);
        logger.Error("dropped");
    }
    logger.Error(std::runtime_error("why"), "kept {N}", 2);

    ASSERT_THAT(log.Messages(), ElementsAre("kept", "kept 2"));
    EXPECT_EQ(log.Events()[0].Find("logger.channel")->ToText(), "Table");
    EXPECT_EQ(log.Events()[1].Exception->Summary(), "std::runtime_error: why");
    EXPECT_THROW(LogManager::ForChannel(""), std::invalid_argument);
}

TEST(LogManager, NamesTheChannelOfAClassLoggerForTheClassUnlessItHasOne) {
    LogCapture log;
    LogManager::ForContext<LogCapture>().Warning("typed");
    logger.ForContext(typeid(LogCapture)).Warning("narrowed");

    const auto events = log.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Find("logger.channel")->ToText(), "LogCapture");
    EXPECT_EQ(events[0].Find("SourceContext")->ToText(), "tavrin::pelk::LogCapture");
    EXPECT_EQ(events[1].Find("logger.channel")->ToText(), "Table");
    EXPECT_EQ(events[1].Find("SourceContext")->ToText(), "tavrin::pelk::LogCapture");
}

struct PropertySink final : ILogSink {
    void Emit(const LogEvent& event) override {
        std::string line;
        for (const auto& [name, value] : event.Properties)
            line += name + '=' + value.ToText() + ' ';
        Lines.push_back(line);
    }
    std::vector<std::string> Lines;
};

TEST(LoggerConfiguration, EnrichesASubLoggerAloneWithoutOverwriting) {
    const auto plain = std::make_shared<PropertySink>();
    const auto enriched = std::make_shared<PropertySink>();
    const auto levelSwitch = std::make_shared<LoggingLevelSwitch>(LogLevel::Warning);
    const auto subLogger = LoggerConfiguration()
                               .Enrich([](LogEvent&) { throw std::runtime_error("broken"); })
                               .Enrich(WithUsrId("fixed"))
                               .Enrich(FromLogContext())
                               .Enrich(FromGlobalContext())
                               .WriteTo(enriched)
                               .CreateLogger();
    const Logger root(
        LoggerConfiguration().WriteTo(subLogger, LogLevel::Verbose, levelSwitch).WriteTo(plain).CreateLogger());

    root.Information("below the switch");
    levelSwitch->MinimumLevel = LogLevel::Information;
    GlobalLogContext::SetProperty("UserId", "first");
    GlobalLogContext::SetProperty("UserId", "second");
    {
        const LogContext deal("Deal", 7);
        root.Information("{usr.id}", "own");
    }
    GlobalLogContext::Remove("UserId");
    root.Information("plain");

    EXPECT_THAT(enriched->Lines, ElementsAre("usr.id=own Deal=7 UserId=second ", "usr.id=fixed "));
    EXPECT_THAT(plain->Lines, ElementsAre("", "usr.id=own ", ""));
}

TEST(GlobalLogContext, MayChangeWhileAnotherThreadLogs) {
    std::jthread reader([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            LogEvent event;
            GlobalLogContext::Enrich(event);
            ASSERT_LE(event.Properties.size(), 1u);
        }
    });
    for (int i = 0; i < 5000; ++i) {
        GlobalLogContext::SetProperty("UserId", std::string(64, 'x'));
        GlobalLogContext::Clear();
    }
}

TEST(ConsoleLogSink, PrintsEventsWithTheirLevelAndExceptionAndEngineMessagesOnce) {
    static std::vector<std::pair<QtMsgType, std::string>> printed;
    printed.clear();
    const auto previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        printed.emplace_back(type, text.toStdString());
    });
    {
        const ScopedLogger installed(
            Console({.RedirectEngineLogsToSink = true}, "| {logger.channel} | {Message:lj}{NewLine}{Exception}"));
        logger.Information("100%s of {Name}", "it");
        logger.Warning(std::logic_error("bad"), "Fail {What}", "login");
        qWarning("from {Qt}");
    }
    qInfo("no longer redirected");
    qInstallMessageHandler(previous);

    EXPECT_THAT(printed,
                ElementsAre(Pair(QtInfoMsg, "| Table | 100%s of it"),
                            Pair(QtWarningMsg, "| Table | Fail login\nstd::logic_error: bad"),
                            Pair(QtWarningMsg, "| Engine | from {Qt}"), Pair(QtInfoMsg, "no longer redirected")));
}

TEST(EngineLogHandler, NamesAnUnhandledExceptionAndItsContext) {
    LogCapture log;
    EngineLogHandler().LogException(std::make_exception_ptr(std::logic_error("bad")));
    EngineLogHandler().LogException(std::logic_error("bad"), "tavrin::Deck");
    EngineLogHandler().LogException(std::runtime_error("worse"));

    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre(R"(An unhandled exception "std::logic_error: bad" occured)",
                            R"(An unhandled exception "std::logic_error: bad" occured in "tavrin::Deck")",
                            R"(An unhandled exception "std::runtime_error: worse" occured)"));
    EXPECT_EQ(log.Events()[0].MessageTemplate, log.Events()[2].MessageTemplate) << "one event whatever the exception";
}

} // namespace
} // namespace tavrin::pelk
