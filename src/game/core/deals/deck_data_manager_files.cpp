#include "engine/file_writer.h"
#include "engine/folders.h"
#include "engine/web.h"
#include "game/core/deals/deal_assets.h"
#include "game/core/deals/deck_data_manager.h"
#include "game/core/deals/format/deal_file_names.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"

namespace tavrin::cindra {

void DeckDataManager::LoadAllData() {
    const auto refresh = [this](data::ISaveData& set, std::string label, const InfoDeck& entry, std::string& stored) {
        if (entry.LinkToFile != stored)
            Download(set, std::move(label), entry.LinkToFile, stored);
    };
    DeskUserData& links = m_DeskUserData;
    refresh(m_Levels, m_Levels.Name(), m_Settings.LevelsDeck, links.GameDifficultyCurve);
    refresh(m_LevelsSimple, m_LevelsSimple.Name(), m_Settings.LevelsAdaptiveSimple, links.SimpleLevelsCurve);
    refresh(m_LevelsMiddle, m_LevelsMiddle.Name(), m_Settings.LevelsAdaptiveMiddle, links.MediumLevelsCurve);
    refresh(m_LevelsHard, m_LevelsHard.Name(), m_Settings.LevelsAdaptiveHard, links.HardLevelsCurve);
    refresh(m_GlobalDecks, "Levels", m_Settings.DeckData, links.DeckData);
    refresh(m_WinnableDecks, "Winnable", m_Settings.WinnableDeck, links.WinableLevels);
}

// The link is stored only after a good load, so that a bad download is tried again at the next start.
Task<> DeckDataManager::Download(data::ISaveData& set, std::string label, std::string uri, std::string& storedLink) {
    m_Logger.Information("Start loading by uri {Uri}", uri);
    const auto request = SendWebRequest(WebRequest::Get(uri));
    const WebResponse response = co_await request;
    if (!response.IsSuccess() || !set.Load(response.Body)) {
        m_Logger.Warning("error loading from {Uri}", uri);
        co_return;
    }
    storedLink = uri;
    SaveToFileAsync(set, storedLink);
    m_Logger.Information("load {Set} from {Uri}", label, uri);
}

void DeckDataManager::FillSets() {
    const auto fill = [this](data::ISaveData& set, std::string_view asset, std::string& storedLink) {
        if (m_GameUserData.FirstSession || !LoadDeckData(set))
            SetBaseData(set, asset, storedLink);
    };
    DeskUserData& links = m_DeskUserData;
    fill(m_Levels, deal_files::FixedLevels, links.GameDifficultyCurve);
    fill(m_GlobalDecks, deal_files::GlobalDecks, links.DeckData);
    fill(m_LevelsSimple, deal_files::SimpleLevels, links.SimpleLevelsCurve);
    fill(m_LevelsMiddle, deal_files::MiddleLevels, links.MediumLevelsCurve);
    fill(m_LevelsHard, deal_files::HardLevels, links.HardLevelsCurve);
    fill(m_WinnableDecks, deal_files::WinnableDecks, links.WinableLevels);
}

// A file that cannot be read or used counts as a missing one.
bool DeckDataManager::LoadDeckData(data::ISaveData& set) {
    try {
        if (const auto bytes = ReadFile(FileOf(set)); bytes && set.Load(*bytes))
            return true;
    } catch (const FileError& error) {
        m_Logger.Warning(error, "Cannot read the file of {Name}", set.Name());
    }
    m_Logger.Warning("File {Name} not exist! loading base deck data", set.Name());
    return false;
}

void DeckDataManager::SetBaseData(data::ISaveData& set, std::string_view asset, std::string& storedLink) {
    set.LoadBuiltIn(DealAssetPath(asset));
    storedLink.clear(); // the set no longer holds what that link gave
    SaveToFileAsync(set, storedLink);
}

// Files are written whole and in the order asked, so the newest content of a set is the one that stays. A file that
// cannot be written keeps its old content, so its link is forgotten and the next start downloads it again.
Task<> DeckDataManager::SaveToFileAsync(const data::ISaveData& set, std::string& storedLink) {
    std::string bytes = set.Serialize();
    if (bytes.empty()) {
        m_Logger.Error("No values fond for {Name}", set.Name());
        co_return;
    }
    const std::string link = storedLink;
    try {
        const auto write = FileWriter::Instance().Write(FileOf(set), std::move(bytes));
        co_await write;
    } catch (const FileError& error) {
        m_Logger.Warning("{Error:l}; {Name} keeps its old file until it is downloaded again", error.what(), set.Name());
        if (storedLink == link)
            storedLink.clear();
        co_return;
    }
    m_Logger.Debug("success save deck data");
}

std::filesystem::path DeckDataManager::FileOf(const data::ISaveData& set) {
    return Folders::Instance().Data() / (set.Name() + ".bin");
}

} // namespace tavrin::cindra
