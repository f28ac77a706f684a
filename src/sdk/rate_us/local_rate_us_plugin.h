#pragma once

#include "engine/task.h"
#include "engine/view.h"
#include "sdk/journal/journal.h"
#include "sdk/rate_us/i_rate_us_plugin.h"

#include <QQmlEngine>

namespace tavrin::sdk {

/// Draws the dialog itself and records its calls in the journal "rate_us". The setting "store.hasRatingDialog" takes
/// it away.
class LocalRateUsPlugin : public QObject, public IRateUsPlugin {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns it")

public:
    void ShowRatePopup(const RateUsTexts& texts, std::function<void(int button)> callback) override;
    void OpenAppRatingPage(const std::string& appLink) override;

    Q_INVOKABLE void Choose(int button);

private:
    void Record(const nlohmann::ordered_json& call) const;
    Task<> Answer(std::function<void(int)> callback, int button);

    Journal m_Journal{"rate_us"};
    std::function<void(int)> m_Callback;
    View m_Dialog;
};

} // namespace tavrin::sdk
