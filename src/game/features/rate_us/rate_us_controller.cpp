/*
 * Decides once, at construction, whether this run may offer the rating, and makes the offer when a
 * fitting streak is reported. The prompt queue says when the window may open, and is held until
 * the done callback runs. Both ways out of the window therefore lead to that callback.
 */
#include "game/features/rate_us/rate_us_controller.h"

#include "engine/clock.h"
#include "engine/preferences.h"
#include "engine/text.h"
#include "game/core/records/game_user_data.h"
#include "game/features/rate_us/rate_us_window.h"
#include "game/features/widgets/prompt_queue.h"

namespace tavrin::cindra {
namespace {

constexpr auto LastOfferKey = "ShowRateUsDate";
constexpr auto TimeBetweenOffers = 24h;

void StoreOfferTime() {
    Preferences::Instance().SetString(LastOfferKey, Clock::Instance().LocalNow().toString(Qt::ISODate).toStdString());
}

// After an offer at 18:00, a start at 17:59 the next day is too early and one at 18:00 is due.
bool IsOfferDue() {
    const Preferences& preferences = Preferences::Instance();
    if (!preferences.HasKey(LastOfferKey))
        return true;

    const auto last = QDateTime::fromString(ToQString(preferences.GetString(LastOfferKey)), Qt::ISODate);
    if (!last.isValid()) {
        // It counts as now. Left as it is, it would do so in every run.
        StoreOfferTime();
        return false;
    }
    return std::chrono::seconds(last.secsTo(Clock::Instance().LocalNow())) >= TimeBetweenOffers;
}

} // namespace

RateUsController::RateUsController(RateUsWindow& window, GameUserData& userData, PromptQueue& prompts)
    : m_Window(window), m_UserData(userData), m_Prompts(prompts), m_ShowRateUs(!userData.AppRated && IsOfferDue()) {}

void RateUsController::ShowRatePanel(int streak) {
    if (!m_ShowRateUs || (streak != 3 && streak != 7))
        return;
    // Both are set before the prompt is queued, so another streak reported while it waits cannot
    // queue a second one.
    m_ShowRateUs = false;
    StoreOfferTime();
    m_Prompts.Open([this](PromptQueue::Done done) {
        m_Window.AddActionOnClose(done);
        m_Window.Show([&userData = m_UserData, done](pelk::rateus::MessageState answer) {
            // Remind leaves AppRated as it is, so a later run can ask again.
            if (answer != pelk::rateus::MessageState::Remind)
                userData.AppRated = true;
            done();
        });
    });
}

} // namespace tavrin::cindra
