#pragma once

#include "engine/view.h"
#include "sdk/consent/i_consent_platform.h"
#include "sdk/journal/journal.h"

#include <QQmlEngine>

namespace tavrin::sdk {

/// Asks for consent when the setting "consent.region" is "eea", and records its calls in the journal "consent".
/// The settings "consent.failUpdate" and "consent.failForm" make it fail.
class LocalConsentPlatform : public QObject, public IConsentPlatform {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns it")

public:
    ConsentStatus GetConsentStatus() const override;
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override { return m_Requirement; }
    bool CanRequestAds() const override;

    Task<Outcome> Update(ConsentRequestParameters parameters) override;
    Task<Outcome> LoadAndShowConsentFormIfRequired() override;
    Task<Outcome> ShowPrivacyOptionsForm() override;

    /// The form's answer.
    Q_INVOKABLE void Save(bool storage, bool personalization, bool measurement);

private:
    Task<Outcome> ShowForm();

    Journal m_Journal{"consent"};
    PrivacyOptionsRequirementStatus m_Requirement = PrivacyOptionsRequirementStatus::Unknown;
    TaskSource<> m_Answered;
    View m_Form;
};

} // namespace tavrin::sdk
