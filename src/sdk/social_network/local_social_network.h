#pragma once

#include "engine/view.h"
#include "sdk/journal/journal.h"
#include "sdk/social_network/i_social_network.h"

#include <QQmlEngine>

#include <deque>

namespace tavrin::sdk {

/// A network of three made-up people. It draws the login dialog itself and records its calls in the journal "social".
/// The setting "social.fail" makes every answer an error.
class LocalSocialNetwork : public QObject, public ISocialNetwork {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")

public:
    Task<> Init(std::function<void(bool)> onHideApp) override;
    bool IsInitialized() const override { return m_IsInitialized; }
    void ActivateApp() override { m_Journal.Append({{"call", "activate_app"}}); }

    std::optional<Token> CurrentAccessToken() const override { return m_Token; }
    Answer LogInWithReadPermissions(Texts permissions) override;
    void LogOut() override;

    Answer Get(std::string query) override;
    Answer AppRequest(AppRequestForm form) override;
    Answer GetAppLink() override;
    Answer ShareLink(QUrl link) override;

    void SetDataProcessingOptions(const Texts& options) override;
    void SetDataProcessingOptions(const Texts& options, int country, int state) override;

    /// The next answer is this one, whatever is asked.
    void Script(std::optional<Result> answer) { m_Script.push_back(std::move(answer)); }

    Q_INVOKABLE void CloseLoginDialog(bool accepted);

private:
    Answer Reply(nlohmann::ordered_json call, Result usual);
    Result GraphResult(const std::string& query) const;

    Journal m_Journal{"social"};
    bool m_IsInitialized = false;
    std::function<void(bool)> m_OnHideApp = [](bool) {};
    std::optional<Token> m_Token;
    std::deque<std::optional<Result>> m_Script;
    int m_RequestCount = 0;
    TaskSource<bool> m_LoginChoice;
    View m_LoginDialog;
};

} // namespace tavrin::sdk
