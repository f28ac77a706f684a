/*
 * Moves the user records between memory and their files, walking one registry of `ISaveData`
 * pointers. A save turns each record into text at once, then hands the set to `FileWriter`
 * together with an intent file. A load first finishes the replacement that the intent file
 * describes, and only then applies the texts to the records. A failed read turns saving off
 * through a flag, and a wipe does so by emptying the registry and sealing the folder.
 */
#include "game/core/records/save_load_controller.h"

#include "engine/file_writer.h"
#include "engine/files.h"
#include "engine/folders.h"
#include "engine/preferences.h"
#include "engine/start_error.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/daily_challenge_game_data.h"
#include "game/core/records/date_time_data.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/options_game_data.h"
#include "game/core/records/record_format.h"
#include "game/core/records/user_data.h"

#include <set>

namespace tavrin::cindra {
namespace {

namespace fs = std::filesystem;

std::string FileNameOf(const ISaveData& record) {
    return std::string(record.Name()) + ".bik";
}

// One save's records, written before any record file is replaced.
fs::path IntentFile() {
    return Folders::Instance().Data() / "records.intent";
}

// A line without a comma is its own name, because `substr` up to `npos` takes it whole.
std::string_view FieldName(std::string_view line) {
    return line.substr(0, line.find(','));
}

// The game writes a record whole, ending with a line break, and each line names a field; what was cut short or mixed
// with noise is not.
bool LooksDamaged(const ISaveData& record, std::string_view text, std::span<const std::string> lines) {
    // A cut can leave a line that still converts, such as "GamesWon,1" out of "GamesWon,12", so
    // the missing line break is the only sign of it.
    if (!text.empty() && !text.ends_with('\n') && !text.ends_with('\r'))
        return true;
    std::set<std::string_view> fields;
    // Held in a variable because the views in `fields` point into these strings and are used until
    // the return.
    const auto written = record.Save();
    for (const auto& line : written)
        fields.insert(FieldName(line));
    // Only unknown names count as damage. A file that lacks a field passes, and that field keeps
    // its value.
    return std::ranges::any_of(lines, [&](const std::string& line) { return !fields.contains(FieldName(line)); });
}

} // namespace

// The registry decides what is loaded and saved, so a record left out of it never reaches a file.
// It holds plain pointers: the records must outlive this object.
SaveLoadController::SaveLoadController(DealOneUserData& dealOne, DealThreeUserData& dealThree, AdsData& ads,
                                       DateTimeData& dates, DailyChallengeGameData& daily, OptionsGameData& options,
                                       GameUserData& game, DeskUserData& desk)
    : m_DealOne(dealOne), m_DealThree(dealThree), m_Ads(ads), m_Dates(dates), m_Daily(daily), m_Options(options),
      m_Game(game), m_Desk(desk), m_Registry{&dealOne, &dealThree, &ads, &dates, &daily, &options, &game, &desk} {}

void SaveLoadController::LoadAppearanceSettings() {
    // Has to come first, since `OldSavesImported` is itself a loaded field. Checked earlier it
    // would still hold its default, and the import would overwrite newer progress. The flag set
    // below reaches the disk only with the next save.
    LoadFromFile();
    if (!m_Game.OldSavesImported && Preferences::Instance().HasKey("FirstSession"))
        LoadOldSaves();
    m_Game.OldSavesImported = true;
}

void SaveLoadController::SaveAppearanceSettings() {
    if (m_SaveDisabled)
        return;
    std::vector<NamedContent> files;
    // The texts are made here, before this method returns, so changes made to the records
    // afterwards wait for the next save.
    for (const ISaveData* record : m_Registry)
        if (auto file = SaveToFileAsync(*record))
            files.push_back(std::move(*file));
    if (!files.empty())
        Write(std::move(files));
}

void SaveLoadController::ClearAllSaves() {
    try {
        const fs::path& folder = Folders::Instance().Data();
        // With no records registered, a later `SaveAppearanceSettings` collects no files and
        // writes nothing, even if one of the steps below fails.
        m_Registry.clear();
        // Sealed before the deletion starts, so that a save cannot put a file back while the
        // folder is being emptied.
        FileWriter::Instance().Seal(folder);
        Preferences::Instance().DeleteAll();
        // Of a link, only the link itself goes.
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
        // A wipe that a power cut took back would bring the account's data back with it.
        SyncFolder(folder);
    } catch (const std::exception& error) {
        m_Logger.Information("failed delete folder: {Error}", error.what());
    }
}

void SaveLoadController::LoadFromFile() {
    try {
        // Must run before any record is read: a stopped save may have replaced some files and not
        // others, and reading them now would mix two saves.
        const auto unfinished = FinishReplacing(IntentFile());
        if (unfinished.Damaged)
            m_Logger.Error("The last save was not written whole, so the records are those of the save before it");
        else if (!unfinished.Failures.empty())
            m_Logger.Warning(
                "{Failure:l}, so {Count} of the records are read from the last save and written at the next",
                unfinished.Failures.front(), unfinished.Failures.size());
        else if (!unfinished.Files.empty())
            m_Logger.Information("The last save was stopped and is now finished");

        for (ISaveData* record : m_Registry) {
            // Content from the unfinished save wins over the record's own file, which may still be
            // the older one.
            const auto saved = std::ranges::find(unfinished.Files, FileNameOf(*record), &NamedContent::Name);
            const auto text = saved != unfinished.Files.end()
                                  ? std::optional(saved->Content)
                                  : ReadFile(Folders::Instance().Data() / FileNameOf(*record));
            if (text) {
                const auto lines = record_format::SplitLines(*text);
                // Loaded even if damaged, so that every line that fits is used; the check after it
                // only reports.
                record->Load(lines);
                if (LooksDamaged(*record, *text, lines))
                    m_Logger.Error("{Name} was damaged; what could not be read keeps its default", record->Name());
            }
        }
    } catch (const FileError& error) {
        DisableSave();
        // Saving stays off, so that nothing is written over what could not be read.
        throw StartError("Your progress is kept, but one of its files could not be read. Please close the game and "
                         "open it again.",
                         error.what());
    }
}

std::optional<NamedContent> SaveLoadController::SaveToFileAsync(const ISaveData& record) const {
    std::string text;
    for (const auto& line : record.Save())
        text += line + '\n';

    // Returning nothing leaves the record's present file in place instead of replacing it with an
    // empty one.
    if (text.empty()) {
        m_Logger.Warning("No values fond for {Name}", record.Name());
        return std::nullopt;
    }
    return NamedContent{FileNameOf(record), std::move(text)};
}

// Every save writes every record afresh, so the next one makes up for what this one could not write.
Task<> SaveLoadController::Write(std::vector<NamedContent> files) {
    // Counted before `files` is moved from, because the catch block still needs the number.
    const auto count = files.size();
    try {
        const auto write = FileWriter::Instance().WriteTogether(IntentFile(), std::move(files));
        // What comes back are the failures of single files after the set was accepted. A
        // `FileError` instead means that the old files stay.
        const auto waiting = co_await write;
        if (!waiting.empty())
            m_Logger.Warning("{Failure:l}, so {Count} of the records are written at the next save or start",
                             waiting.front(), waiting.size());
    } catch (const FileError& error) {
        m_Logger.Warning("{Failure:l}, so {Count} of the records keep their old files until the next save",
                         error.what(), count);
    }
}

} // namespace tavrin::cindra
