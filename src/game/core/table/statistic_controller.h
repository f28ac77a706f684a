#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

namespace tavrin::cindra {

struct DealOneUserData;
struct DealThreeUserData;
struct GameUserData;
struct UserData;

/// The figures of the statistics panel. Each draw mode has eleven: games played, games won, win rate, best and average
/// time, fewest and average turns, best and average score, current and best streak.
class StatisticController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QStringList drawOne MEMBER DrawOne NOTIFY changed)
    Q_PROPERTY(QStringList drawThree MEMBER DrawThree NOTIFY changed)

public:
    StatisticController(DealOneUserData& dealOne, DealThreeUserData& dealThree, GameUserData& gameUserData);

    /// Call it whenever the panel comes up or the statistics are cleared.
    Q_INVOKABLE void Refresh();

    QStringList DrawOne;
    QStringList DrawThree;

signals:
    void changed();

private:
    QStringList Describe(UserData& record) const;

    DealOneUserData& m_DealOne;
    DealThreeUserData& m_DealThree;
    GameUserData& m_GameUserData;
};

} // namespace tavrin::cindra
