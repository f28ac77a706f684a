#pragma once

#include "engine/task.h"

#include <optional>
#include <string>

namespace tavrin::sdk {

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
};

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

/// Knows where the law asks for consent, and gathers it. Its forms leave the TCF values in the preferences.
class IConsentPlatform {
public:
    enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
    enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };

    /// Empty for a success.
    using Outcome = std::optional<FormError>;

    virtual ~IConsentPlatform() = default;

    /// Both are unknown until an update has succeeded.
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
    virtual bool CanRequestAds() const = 0;

    virtual Task<Outcome> Update(ConsentRequestParameters parameters) = 0;

    /// These end when the form has closed.
    virtual Task<Outcome> LoadAndShowConsentFormIfRequired() = 0;
    virtual Task<Outcome> ShowPrivacyOptionsForm() = 0;
};

} // namespace tavrin::sdk
