/*
 * Judges a stored file by its name and its bytes, with the reader that the name picks. ProblemWith
 * reads the file once and hands the content to a checker for records, deal sets, JSON or journals,
 * or tests the small files itself; an empty answer means whole, any other text is the reason.
 * DamagedFiles walks a folder and gathers those reasons. Nothing is kept between calls, but the
 * readers need a clock, so ProblemWith makes one for the call when there is none.
 */
#include "durability/stored_files.h"

#include "engine/clock.h"
#include "engine/files.h"
#include "game/core/deals/decks.h"
#include "game/core/deals/levels.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/daily_challenge_game_data.h"
#include "game/core/records/date_time_data.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/options_game_data.h"
#include "game/core/records/user_data.h"

#include <QImage>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <memory>
#include <ranges>

namespace tavrin::test {
namespace {

namespace fs = std::filesystem;
using cindra::ISaveData;

// Makes one of each record and asks it for its own name. A record type that is not added here has
// its .bik file reported as having no record.
std::unique_ptr<ISaveData> RecordNamed(const std::string& name) {
    std::vector<std::unique_ptr<ISaveData>> records;
    records.push_back(std::make_unique<cindra::DealOneUserData>());
    records.push_back(std::make_unique<cindra::DealThreeUserData>());
    records.push_back(std::make_unique<cindra::AdsData>());
    records.push_back(std::make_unique<cindra::DateTimeData>());
    records.push_back(std::make_unique<cindra::DailyChallengeGameData>());
    records.push_back(std::make_unique<cindra::OptionsGameData>());
    records.push_back(std::make_unique<cindra::GameUserData>());
    records.push_back(std::make_unique<cindra::DeskUserData>());
    for (auto& record : records)
        if (record->Name() == name)
            return std::move(record);
    return nullptr;
}

// The lines of a text that ends with a line break; an empty text has none.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (const auto line : std::views::split(text, '\n'))
        lines.emplace_back(line.begin(), line.end());
    // Splitting "a\nb\n" gives "a", "b" and "", and the last is no line. Only one is dropped, so
    // "a\n\n" keeps its blank second line.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back(); // after the last newline
    return lines;
}

// The game writes a record whole, so reading and writing it again gives the same lines; a record cut short or mixed
// with noise does not.
std::string RecordProblem(const std::string& name, const std::string& text) {
    auto record = RecordNamed(name);
    if (!record)
        return "no record has this name";
    // Tested on the raw text, because LinesOf gives the same lines for "a" and "a\n" and the
    // comparison below could not tell them apart.
    if (!text.ends_with('\n'))
        return "the last line is cut off";
    const auto lines = LinesOf(text);
    record->Load(lines);
    if (record->Save() != lines)
        return "the record does not read back as it was written";
    return {};
}

std::string DealSetProblem(const std::string& name, const std::string& bytes) {
    std::unique_ptr<cindra::data::ISaveData> set;
    if (name.starts_with("Levels"))
        set = std::make_unique<cindra::Levels>(name);
    else
        set = std::make_unique<cindra::Decks>(name);
    return set->Load(bytes) ? "" : "the deal set does not load";
}

std::string JsonProblem(const std::string& text) {
    // With exceptions turned off, text that does not parse gives a discarded value, which is
    // neither object nor array. A bare number parses, but is refused too.
    const auto value = nlohmann::json::parse(text, nullptr, false);
    return value.is_object() || value.is_array() ? "" : "not a JSON object or array";
}

std::string JournalProblem(const std::string& text) {
    // An empty journal is whole. The line break is tested apart from the entries, since a last
    // entry that lost only its break would still parse.
    if (!text.empty() && !text.ends_with('\n'))
        return "the last entry is cut off";
    for (const auto& line : LinesOf(text))
        if (!nlohmann::json::parse(line, nullptr, false).is_object())
            return "an entry is not a JSON object";
    return {};
}

} // namespace

std::string ProblemWith(const fs::path& file) {
    // The records read dates, and the readers log, by the engine's clock.
    std::optional<Clock> clock;
    // A clock that already exists stays in use; one made here lasts until the return, past the
    // last reader.
    if (!Clock::Exists())
        clock.emplace(Clock::Mode::Running);

    std::string content;
    try {
        // When ReadFile gives no content, the file is judged as an empty one: a journal passes, a
        // record fails for its missing line break.
        content = ReadFile(file).value_or("");
    } catch (const FileError& error) {
        return error.what();
    }

    const std::string name = file.filename().string();
    const std::string stem = file.stem().string();
    const std::string extension = file.extension().string();
    const std::string folder = file.parent_path().filename().string();
    if (extension == ".bik")
        return RecordProblem(stem, content);
    if (extension == ".bin")
        return DealSetProblem(stem, content);
    // Settles every .json file, even one in a content folder, because the folder tests come later.
    if (extension == ".json")
        return JsonProblem(content);
    // The extension is only the last part, ".old" for "a.jsonl.old", so that kind is known by the
    // end of its name.
    if (extension == ".jsonl" || name.ends_with(".jsonl.old"))
        return JournalProblem(content);
    if (name == "records.intent")
        return ParseIntent(content) ? "" : "the save's intent is not whole";
    if (name == "credentials.key")
        return content.size() == 32 ? "" : "the key is not 32 bytes";
    if (name == "device-seed" || name == "push-token")
        return QUuid::fromString(QString::fromStdString(content)).isNull() ? "not an identifier" : "";
    if (folder == "permissions")
        return content == "granted\n" ? "" : "not a grant";
    // Matches content/a.png and content/x/a.png, but nothing deeper.
    if (file.parent_path().parent_path().filename() == "content" || folder == "content")
        return content.empty() ||
                       (extension != ".json" && QImage::fromData(QByteArray::fromStdString(content)).isNull())
                   ? "not a picture"
                   : "";
    return "no reader knows this file";
}

std::vector<std::string> DamagedFiles(const fs::path& folder) {
    std::vector<std::string> damaged;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Skipped before ProblemWith, which would report "a.bik.damaged" as a file that no reader
        // knows.
        if (!entry.is_regular_file() || entry.path().extension() == ".damaged")
            continue;
        if (const auto problem = ProblemWith(entry.path()); !problem.empty())
            damaged.push_back(entry.path().string() + ": " + problem);
    }
    return damaged;
}

} // namespace tavrin::test
