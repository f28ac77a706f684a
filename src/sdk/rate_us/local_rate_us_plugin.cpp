/*
 * Shows a rating dialog and hands the pressed button to the caller's callback, after a wait. Both
 * interface calls go through Record before doing anything else, so where it throws, no journal
 * entry, dialog or opened page results.
 */
#include "sdk/rate_us/local_rate_us_plugin.h"

#include "engine/desktop.h"
#include "engine/settings.h"
#include "engine/text.h"
#include "engine/wait.h"

namespace tavrin::sdk {

void LocalRateUsPlugin::ShowRatePopup(const RateUsTexts& texts, std::function<void(int)> callback) {
    Record({{"call", "show_rate_popup"}, {"title", texts.Title}});
    m_Callback = std::move(callback);
    m_Dialog = View(Layer::System, "Cindra.Sdk.RateUs/RatingDialog", this,
                    {{"title", ToQString(texts.Title)},
                     {"message", ToQString(texts.Message)},
                     {"rate", ToQString(texts.Rate)},
                     {"remind", ToQString(texts.Remind)},
                     {"declined", ToQString(texts.Declined)}});
}

void LocalRateUsPlugin::OpenAppRatingPage(const std::string& appLink) {
    Record({{"call", "open_app_rating_page"}, {"link", appLink}});
    Desktop::Instance().OpenUrl(appLink);
}

void LocalRateUsPlugin::Choose(int button) {
    m_Dialog.Close();
    // The exchange empties m_Callback, so a second press finds nothing to call and one popup gets
    // at most one answer.
    if (m_Callback)
        Answer(std::exchange(m_Callback, {}), button);
}

void LocalRateUsPlugin::Record(const nlohmann::ordered_json& call) const {
    if (!Settings::Instance().Get<bool>("store", "hasRatingDialog"))
        throw std::runtime_error("The rate-us plug-in is missing");
    m_Journal.Append(call);
}

// The callback is taken by value so that the coroutine still owns it after the wait.
Task<> LocalRateUsPlugin::Answer(std::function<void(int)> callback, int button) {
    co_await NextTurn();
    callback(button);
}

} // namespace tavrin::sdk
