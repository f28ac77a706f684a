#pragma once

#include <functional>
#include <string>

namespace tavrin::sdk {

struct RateUsTexts {
    std::string Title;
    std::string Message;
    std::string Rate;
    std::string Remind;
    std::string Declined;
};

/// The phone's dialog that asks for a rating. Both calls throw where the plug-in is missing.
class IRateUsPlugin {
public:
    /// The dialog's buttons. Any other number also means "remind me".
    enum Button { Rate = 0, Remind = 1, Decline = 2 };

    virtual ~IRateUsPlugin() = default;

    virtual void ShowRatePopup(const RateUsTexts& texts, std::function<void(int button)> callback) = 0;
    virtual void OpenAppRatingPage(const std::string& appLink) = 0;
};

} // namespace tavrin::sdk
