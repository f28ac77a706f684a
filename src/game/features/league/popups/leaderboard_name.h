#pragma once

#include "game/features/widgets/popup_with_message.h"

namespace tavrin::cindra {

/// Asks for the name that the league tables will show. Its first button confirms.
class LeaderboardName : public PopupWithMessage {
    Q_OBJECT
    Q_PROPERTY(QString userName MEMBER m_UserName NOTIFY userNameWritten)
    Q_PROPERTY(int longestName READ Longest CONSTANT)
    Q_PROPERTY(float messageOpacity MEMBER m_MessageOpacity NOTIFY faded)

public:
    static constexpr int ShortestName = 4;
    static constexpr int LongestName = 40;

    LeaderboardName() : PopupWithMessage("Cindra.League/NamePopup") {}

    LeaderboardName& Init(std::string_view name);

    /// Takes what the field holds after a change, and writes back what is allowed of it.
    Q_INVOKABLE void SetEnterButtonActive(const QString& text);

    /// True when the name has passed the bad-word list. Otherwise the popup says so.
    bool IsUserNameCensored();

    std::string UserName() const { return m_UserName.toStdString(); }

signals:
    void userNameWritten();
    void faded();

private:
    static int Longest() { return LongestName; }
    void ShowMessage(std::string_view message);
    Task<> FadeOut();

    QString m_UserName;
    float m_MessageOpacity = 0;
    Task<> m_Fade;
};

} // namespace tavrin::cindra
