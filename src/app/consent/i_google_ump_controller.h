#pragma once

#include "platform/core/results/result.h"
#include "sdk/consent/i_consent_platform.h"

#include <QObject>

namespace tavrin::cindra {

/// Asks the player for consent where the law requires it.
class IGoogleUmpController : public QObject {
    Q_OBJECT

public:
    /// Whether the player is in the area where consent is required.
    virtual bool IsNeedToShowCmpForm() const = 0;
    virtual bool CanRequestAds() const = 0;

    /// Asks once a run, whatever the outcome: a call meanwhile shares that outcome, and a later one succeeds.
    virtual Task<pelk::Result<>> UpdateConsentAsync(sdk::ConsentRequestParameters parameters) = 0;
    virtual Task<pelk::Result<>> LoadAndShowConsentFormIfRequiredAsync() = 0;
    virtual Task<pelk::Result<>> ShowPrivacyOptionsFormAsync() = 0;

signals:
    void OnConsentChanged();
};

} // namespace tavrin::cindra
