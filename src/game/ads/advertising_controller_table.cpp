/*
 * Keeps the table that says which ad each moment gets and on what terms. It starts from built-in
 * defaults; LoadAdsPoints lays the remote table over them, or the cached one if the remote text is
 * empty. Both go through SetAdsPoints, which replaces known moments and adds no new ones.
 */
#include "engine/file_writer.h"
#include "engine/files.h"
#include "engine/folders.h"
#include "game/ads/ads_points_wrapper.h"
#include "game/ads/advertising_controller.h"
#include "game/core/records/ads_data.h"
#include "game/core/remote_config/firebase_constants.h"
#include "game/core/remote_config/remote_config_settings.h"
#include "sdk/remote_config/i_remote_config.h"

namespace tavrin::cindra {
namespace {

std::filesystem::path AdsPointsCache() {
    return Folders::Instance().Data() / "AdsPoints.json";
}

} // namespace

void AdvertisingController::LoadAdsPoints() {
    try {
        if (!m_RemoteSettings.AdsPoints.empty()) {
            // Parsed before anything is changed, so if this throws, the table and the cache stay
            // as they were.
            const auto wrapper = AdsPointsWrapper::Parse(m_RemoteSettings.AdsPoints);
            SetAdsPoints(wrapper);
            // Not awaited: the table is already in force, and SaveAdsPoints deals with file errors
            // itself.
            SaveAdsPoints(wrapper.ToJson() + '\n');
        } else if (const auto cached = ReadFile(AdsPointsCache())) {
            SetAdsPoints(AdsPointsWrapper::Parse(*cached));
        }
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Can't read the ads points; the current ones stay");
    }
}

void AdvertisingController::LoadNewAdsPoints(bool noAds) {
    const char* key = noAds ? FirebaseConstants::AdsPoints2 : FirebaseConstants::AdsPoints;
    // Stored before the signal, so whoever answers it finds the new text. The table itself does
    // not change here.
    m_RemoteSettings.AdsPoints = m_RemoteConfig.GetValue(key);
    emit m_AdsData.AdsPointsUpdated();
}

const AdsPoint* AdvertisingController::GetAdsPoint(AdsReason reason) const {
    const auto found = m_AdsPoints.find(reason);
    // Points into the live table, so a reload changes the row behind it; copy the row to keep it.
    return found != m_AdsPoints.end() ? &found->second : nullptr;
}

std::map<AdsReason, AdsPoint> AdvertisingController::DefaultAdsPoints() {
    using enum AdsReason;

    std::map<AdsReason, AdsPoint> points;
    for (const AdsReason reason : {LevelComplete, Settings, NewGameStart, DailyChallengeStart, WinDeckStart,
                                   RestartGame, SettingsClosed, MoveUndo, GameResume, GameReturn})
        points[reason] = {.Reason = reason, .Type = AdsType::Interstitial, .Active = true};
    for (const AdsReason reason : {GetShuffle, GetHelpHint, UnlockTheme})
        points[reason] = {.Reason = reason, .Type = AdsType::Rewarded, .Active = true, .WaitAdsLoad = true};

    // The reward-count getters read the first entry with at(0), which throws on an empty list, so
    // these three rows need a value from the start.
    points[MoveUndo].Compare = {"3"};
    points[GetShuffle].Reward = {"1"};
    points[GetHelpHint].Reward = {"3"};
    return points;
}

void AdvertisingController::SetAdsPoints(const AdsPointsWrapper& wrapper) {
    m_ConfigId = wrapper.ConfigId;
    for (const AdsPoint& point : wrapper.AdsPoints) {
        // A known row is replaced whole, not merged, and a moment the new table leaves out keeps
        // its current row.
        if (m_AdsPoints.contains(point.Reason))
            m_AdsPoints[point.Reason] = point;
        else
            m_Logger.Warning("no ads point in dictionary adsPoints");
    }
}

Task<> AdvertisingController::SaveAdsPoints(std::string json) {
    try {
        const auto write = FileWriter::Instance().Write(AdsPointsCache(), std::move(json));
        co_await write;
    } catch (const FileError& error) {
        m_Logger.Error(error, "Can't cache the ads points");
    }
}

} // namespace tavrin::cindra
