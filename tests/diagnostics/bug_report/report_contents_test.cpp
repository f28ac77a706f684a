/*
 * Checks the text that goes into a report and its chat message, the short form of byte counts, and
 * the buffer behind the console log. The report tests hand plain lists of entries, oldest first,
 * to functions that return a string; the dump is parsed back, so its spacing does not matter. A
 * dumped entry is an array of type, message, stack trace and time.
 */
#include "diagnostics/bug_report/bug_reporter_helper.h"
#include "diagnostics/bug_report/report_contents.h"
#include "diagnostics/console/console_log.h"
#include "platform/core/logging/logger.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tavrin::cindra {
namespace {

nlohmann::json Dump(const std::vector<ConsoleEntry>& entries, const report::LogSelection& selection = {}) {
    return nlohmann::json::parse(report::ConsoleDump(entries, selection));
}

TEST(ConsoleDump, TakesTheNewestShareAndAlwaysTheLastEntry) {
    std::vector<ConsoleEntry> entries;
    // An empty log gives an empty array; the rule that the last entry is sent applies from one
    // entry on.
    EXPECT_EQ(Dump(entries), nlohmann::json::array());
    for (int i = 0; i < 10; ++i)
        entries.push_back({LogType::Log, std::to_string(i), ""});

    // A share above 100 counts as the whole log, and a share of 0 still leaves the newest entry.
    for (const auto& [percent, count] : {std::pair{100, 10u}, {150, 10u}, {50, 5u}, {30, 3u}, {0, 1u}}) {
        const auto dump = Dump(entries, {.Percent = percent});
        ASSERT_EQ(dump.size(), count) << percent;
        EXPECT_EQ(dump.back()[1], "9");
    }

    // Rounded step by step, the skipped part of 150 entries at 22 % comes just below 117; fused, just above it.
    entries.resize(150, {LogType::Log, "", ""});
    // So 116 entries are skipped and 34 stay; a skipped part of 117 would leave 33.
    EXPECT_EQ(Dump(entries, {.Percent = 22}).size(), 34u);
}

TEST(ConsoleDump, ErrorsKeepTheirStackTracesAndCanBeSentAlone) {
    const std::vector<ConsoleEntry> entries{{LogType::Warning, "w", "at w"}, {LogType::Exception, "e", "at e"}};
    EXPECT_EQ(Dump(entries), R"([["Warning", "w", "at w", 0], ["Exception", "e", "at e", 0]])"_json);
    EXPECT_EQ(Dump(entries, {.AllStackTraces = false}),
              R"([["Warning", "w", "", 0], ["Exception", "e", "at e", 0]])"_json);
    EXPECT_EQ(Dump(entries, {.ErrorsOnly = true}), R"([["Exception", "e", "at e", 0]])"_json);
}

TEST(ConsoleDump, ATimePrefixIsReadAsUtc) {
    // A date, a time and a bar in front of the message become seconds since 1970, here 60 and
    // 86,400, and leave the text; spaces within the prefix do not matter. What is no real date,
    // such as 31 February, stays in the text with the time 0. A byte that is not UTF-8 is
    // replaced, as the JSON library by default throws on it.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"01.01.1970 00:01:00 | Deals | dealt ", "Deals | dealt", 60},
        {" 02. 01.1970  00:00 :00 |x", "x", 86'400},
        {"a| b", "a| b", 0},
        {"31.02.1970 00:00:00 | b", "31.02.1970 00:00:00 | b", 0},
        {"not UTF-8: \xff", "not UTF-8: \uFFFD", 0},
    };
    for (const auto& [message, text, time] : cases)
        EXPECT_EQ(Dump({{LogType::Log, message, ""}})[0], (nlohmann::json{"Log", text, "", time}));
}

TEST(Announcement, QuotesTheNewestErrorCutAtAWholeCharacterOf3500Utf16Units) {
    std::vector<ConsoleEntry> entries{{LogType::Warning, "warning", ""}};
    EXPECT_EQ(report::Announcement("link", entries), "link");

    // The list is now old, new, warning: the quoted entry is the newest error, not the newest
    // entry.
    entries.insert(entries.begin(), {{LogType::Error, "old", ""}, {LogType::Exception, "new", "trace"}});
    EXPECT_EQ(report::Announcement("link", entries), "link\n\n```new\n\ntrace```");

    // The error, and what the announcement keeps of it with the trace's line breaks: a character outside the basic
    // plane takes two units.
    const std::string start(3499, 'x');
    const std::string emoji = "\U0001F0CF";
    const std::string emojis = [&] {
        std::string text;
        for (int count = 0; count < 2000; ++count)
            text += emoji;
        return text;
    }();
    // In the fourth case the error is exactly 3500 units long, 3498 and 2; its dots come from the
    // two line breaks that follow it. The last error has 4000 units, of which 1750 pairs fit.
    const std::pair<std::string, std::string> cases[] = {
        {start + "éé", start + "é..."},
        {start + emoji, start + "..."},             // The pair would end past the cut: it is left out whole.
        {"x" + start + emoji, "x" + start + "..."}, // It would start at the cut.
        {start.substr(1) + emoji, start.substr(1) + emoji + "..."}, // It ends at the cut: kept.
        {emojis, emojis.substr(0, 1750 * emoji.size()) + "..."},
    };
    for (const auto& [error, kept] : cases) {
        entries.push_back({LogType::Error, error, ""});
        EXPECT_EQ(report::Announcement("link", entries), "link\n\n```" + kept + "```") << kept.size();
    }
}

TEST(ByteCounts, AreShownInTheUnitThatKeepsThemBelowAThousand) {
    // The unit is chosen after rounding: 1,023,990 bytes are 999.990 KB, which one decimal place
    // rounds to 1000.0, so they move up to MB, while two places keep them at 999.99 KB.
    const std::tuple<std::int64_t, int, bool, const char*> cases[] = {
        {512, 1, true, "512 bytes"},       {0, 2, false, "0.00 bytes"},    {1000, 1, true, "1.0 KB"},
        {1'572'864, 1, true, "1.5 MB"},    {1'048'064, 1, true, "1.0 MB"}, {1'023'990, 1, true, "1.0 MB"},
        {1'023'990, 2, true, "999.99 KB"}, {-2048, 3, false, "-2.0 KB"},
    };
    for (const auto& [value, places, integer, text] : cases)
        EXPECT_EQ(BugReporterHelper::BytesToShortString(value, places, integer).replace(',', '.').toStdString(), text);
    EXPECT_THROW(BugReporterHelper::BytesToShortString(1, -1), std::out_of_range);
}

TEST(ConsoleLogBuffer, KeepsTheNewestEntriesAndHandsEachToAReaderOnce) {
    ConsoleLog log;
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < ConsoleLog::Capacity + 5; ++i)
        log.Add({LogType::Log, std::to_string(i), ""});
    // The five oldest were pushed out. A cursor that points to dropped entries starts at the
    // oldest one left, and the call moves it past what it returned.
    EXPECT_EQ(log.EntriesSince(cursor).front().Message, "5");

    log.Add({LogType::Log, "last", ""});
    EXPECT_THAT(log.EntriesSince(cursor), testing::ElementsAre(testing::Field(&ConsoleEntry::Message, "last")));
    EXPECT_TRUE(log.EntriesSince(cursor).empty());
}

TEST(ConsoleLogBuffer, KeepsAnEventsLevelAndMessageBesideItsException) {
    using testing::AllOf, testing::EndsWith, testing::Field;
    ConsoleLog log;
    const auto logger = pelk::Logger(log.Sink()).ForChannel("Login");
    logger.Warning(std::runtime_error("offline"), "Fail login");
    logger.Error(std::runtime_error("offline"), "Failed to init");
    logger.Error("No account");

    const auto entry = [](LogType type, const std::string& message, const std::string& stackTrace) {
        return AllOf(Field(&ConsoleEntry::Type, type), Field(&ConsoleEntry::Message, EndsWith(message)),
                     Field(&ConsoleEntry::StackTrace, stackTrace));
    };
    // An exception turns an error into the Exception type, but a warning stays a warning; in both
    // cases the exception's text stands as the stack trace.
    EXPECT_THAT(log.Entries(), testing::ElementsAre(
                                   entry(LogType::Warning, "| Login | Fail login", "std::runtime_error: offline"),
                                   entry(LogType::Exception, "| Login | Failed to init", "std::runtime_error: offline"),
                                   entry(LogType::Error, "| Login | No account", "")));
    EXPECT_FALSE(log.Entries().front().IsError()) << "a warning is no error for the reports";
}

} // namespace
} // namespace tavrin::cindra
