#pragma once

#include "engine/files.h"
#include "engine/task.h"
#include "game/core/records/save_data.h"
#include "platform/core/logging/log_manager.h"

#include <QObject>

namespace tavrin::cindra {

class AdsData;
struct DailyChallengeGameData;
struct DateTimeData;
struct DealOneUserData;
struct DealThreeUserData;
struct DeskUserData;
struct GameUserData;
struct OptionsGameData;

/// Keeps the eight user records in their files.
class SaveLoadController : public QObject {
public:
    SaveLoadController(DealOneUserData& dealOne, DealThreeUserData& dealThree, AdsData& ads, DateTimeData& dates,
                       DailyChallengeGameData& daily, OptionsGameData& options, GameUserData& game, DeskUserData& desk);

    /// From now on every closing of the menu saves.
    template <class MenuListener>
    void StartTracking(const MenuListener& menu) {
        connect(&menu, &MenuListener::OnMenuHidden, this, &SaveLoadController::SaveAppearanceSettings);
    }

    /// Finishes a save that a kill or a power cut stopped, then loads every record and, once, imports the older
    /// version's preferences. Raises `StartError` when a file exists and cannot be read, since playing on would
    /// overwrite it.
    void LoadAppearanceSettings();

    /// Takes the records as they are now, and replaces their files in the background, all together or not at all. When
    /// that cannot be done, as on a full disk, one Warning names the file, and the next save writes everything again.
    void SaveAppearanceSettings();

    /// For the rest of the run.
    void DisableSave() { m_SaveDisabled = true; }

    /// Deletes every preference and all that the data folder holds. Nothing is written there again in this run.
    void ClearAllSaves();

private:
    void LoadFromFile();
    std::optional<NamedContent> SaveToFileAsync(const ISaveData& record) const;
    Task<> Write(std::vector<NamedContent> files);
    void LoadOldSaves();

    DealOneUserData& m_DealOne;
    DealThreeUserData& m_DealThree;
    AdsData& m_Ads;
    DateTimeData& m_Dates;
    DailyChallengeGameData& m_Daily;
    OptionsGameData& m_Options;
    GameUserData& m_Game;
    DeskUserData& m_Desk;
    std::vector<ISaveData*> m_Registry;
    bool m_SaveDisabled = false;
    pelk::Logger m_Logger = pelk::LogManager::ForChannel("SaveLoadController");
};

} // namespace tavrin::cindra
