#pragma once

#include "engine/task.h"

#include <QDateTime>
#include <QUrl>

namespace tavrin::sdk {

/// The social network's SDK, as far as our adapter calls it.
class ISocialNetwork {
public:
    using Texts = std::vector<std::string>;

    struct Token {
        std::string UserId;
        std::string TokenString;
        Texts Permissions;
        QDateTime ExpirationTime;
    };

    /// What every call ends with. The last three belong to one kind of call each.
    struct Result {
        std::string RawResult;
        std::string Error;
        bool Cancelled = false;
        std::string RequestId;
        Texts To;
        std::string Url;
    };
    using Answer = Task<std::optional<Result>>;

    struct AppRequestForm {
        std::string Title;
        std::string Message;
        Texts To;
        Texts Filters;
    };

    virtual ~ISocialNetwork() = default;

    /// `onHideApp` hears false when a screen of the SDK covers the app, and true when the app shows again.
    virtual Task<> Init(std::function<void(bool isAppShown)> onHideApp) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    /// None while nobody is logged in.
    virtual std::optional<Token> CurrentAccessToken() const = 0;
    virtual Answer LogInWithReadPermissions(Texts permissions) = 0;
    virtual void LogOut() = 0;

    virtual Answer Get(std::string query) = 0;
    virtual Answer AppRequest(AppRequestForm form) = 0;
    virtual Answer GetAppLink() = 0;
    virtual Answer ShareLink(QUrl link) = 0;

    virtual void SetDataProcessingOptions(const Texts& options) = 0;
    virtual void SetDataProcessingOptions(const Texts& options, int country, int state) = 0;
};

} // namespace tavrin::sdk
