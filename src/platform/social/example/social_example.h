#pragma once

#include "engine/view.h"
#include "platform/core/logging/log_manager.h"
#include "platform/social/i_social_manager.h"

#include <QQmlEngine>

#include <fmt/format.h>

namespace tavrin {
class Scene;
}

namespace tavrin::pelk {

/// A screen that tries every operation of `ISocialManager`, and logs and shows what happens. Lists are typed with
/// commas between their items.
class SocialExample : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene makes it")
    Q_PROPERTY(QStringList lines MEMBER m_Lines NOTIFY changed)

public:
    explicit SocialExample(ISocialManager& manager) : m_SocialManager(manager) {}

    Q_INVOKABLE void Init();
    Q_INVOKABLE void CheckInited();
    Q_INVOKABLE void SendActivateEvent();
    Q_INVOKABLE void CheckLoggedIn();
    Q_INVOKABLE void CheckLoggedInStrict();
    Q_INVOKABLE void DumpAccessToken();
    Q_INVOKABLE void Login(const QString& permissions);
    Q_INVOKABLE void Logout();
    Q_INVOKABLE void GetPermissions();
    Q_INVOKABLE void RequestPermissions(const QString& permissions);
    Q_INVOKABLE void GetUserInfo();
    Q_INVOKABLE void GetUsersInfo(const QString& usersIds);
    Q_INVOKABLE void GetFriendsList();
    Q_INVOKABLE void SendInvite(const QString& title, const QString& message);
    Q_INVOKABLE void SendRequest(const QString& title, const QString& message, const QString& usersIds);
    Q_INVOKABLE void ShareLink(const QString& link);
    Q_INVOKABLE void CheckShareImage();
    Q_INVOKABLE void ShareScreenshot();
    Q_INVOKABLE void GetAppLink();
    Q_INVOKABLE void SetDataProcessingOptions(const QString& options, const QString& country, const QString& state);

signals:
    void changed();

private:
    /// Awaits what `call` starts and hands the result to `report`, or logs `failure`.
    template <class Call, class Report>
    Task<> Try(const char* failure, Call call, Report report);

    Task<> ReportSession();
    Task<> ShareNextFrame();
    void Begin(const std::string& line);
    void Write(const std::string& line);
    /// Logs a template of numbered placeholders with its values, and shows the line that they make.
    void WriteFilled(std::string_view messageTemplate, const auto&... values) {
        m_Logger.Information(messageTemplate, values...);
        Show(fmt::format(fmt::runtime(messageTemplate), values...));
    }
    void Show(const std::string& line);
    void WriteUsers(const std::vector<SocialUserInfo>& users);
    void Fail(const char* failure, const std::exception& error);

    ISocialManager& m_SocialManager;
    Logger m_Logger = LogManager::ForChannel("SocialExample");
    QStringList m_Lines;
    View m_View{Layer::Screens, "Cindra.SocialExample/SocialExampleScreen", this};
};

/// The only place where the social module is composed.
void SocialExampleInstaller(Scene& scene);

} // namespace tavrin::pelk
