/*
 * Decides whether a return to the app counts as a new start in analytics. A pause saves the time
 * in Preferences, and the next return compares it with the present. Because it is stored, the time
 * also survives the end of the process.
 */
#include "analytics/tracking/i_tracking_manager.h"
#include "app/startup/game_core.h"
#include "engine/clock.h"
#include "engine/preferences.h"
#include "engine/text.h"
#include "game/core/remote_config/constants.h"

namespace tavrin::cindra {
namespace {

constexpr QStringView SessionTimeFormat = u"MM/dd/yyyy HH:mm:ss";
// Read with a "Z" appended, so that it is never taken for a local time, which may not exist.
constexpr QStringView ZonedSessionTimeFormat = u"MM/dd/yyyy HH:mm:sst";
constexpr std::chrono::seconds AbsenceThatEndsASession = 1min;

} // namespace

void GameCore::HandlePauseChanged(bool paused) {
    // The exchange comes first so that the first event always marks the launch and is itself
    // ignored. Later events count only once start-up has finished.
    if (!std::exchange(m_Launched, true) || !m_GameInited)
        return;
    if (paused)
        HandleAppDeactivated();
    else
        HandleAppActivated();
}

void GameCore::HandleAppDeactivated() {
    // UTC on both sides keeps a change of time zone during the pause from altering the measured
    // absence.
    const auto now = Clock::Instance().UtcNow().toString(SessionTimeFormat);
    Preferences::Instance().SetString(Constants::LastSessionTimeKey, now.toStdString());
}

void GameCore::HandleAppActivated() {
    if (const auto stored = Preferences::Instance().GetString(Constants::LastSessionTimeKey); !stored.empty()) {
        const auto pausedAt = QDateTime::fromString(ToQString(stored + 'Z'), ZonedSessionTimeFormat);
        // An absence of 59 seconds continues the session and one of 60 is reported as a start. A
        // clock set back gives a negative difference, which also continues it.
        if (!pausedAt.isValid() || pausedAt.secsTo(Clock::Instance().UtcNow()) < AbsenceThatEndsASession.count())
            return;
    }
    m_Services.Tracking.TrackAppStart();
}

} // namespace tavrin::cindra
