#pragma once

#include "engine/clock.h"
#include "engine/view.h"

#include <QQmlEngine>

namespace tavrin::sdk {

/// A full-screen card that counts down and can be closed at any time. Game time stands still while it lives.
class HouseAd : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The ad network makes it")
    Q_PROPERTY(bool rewarded MEMBER m_IsRewarded CONSTANT)
    Q_PROPERTY(int creative MEMBER m_Creative CONSTANT)
    Q_PROPERTY(int seconds READ Length CONSTANT)
    Q_PROPERTY(int secondsLeft MEMBER m_SecondsLeft NOTIFY changed)

public:
    /// `creative` counts the ads so far; the card picks its picture and texts by it.
    HouseAd(bool isRewarded, int creative);

    static constexpr int Length() { return 3; }
    bool WasWatched() const { return m_SecondsLeft == 0; }

    Q_INVOKABLE void Click() { emit OnClicked(); }
    Q_INVOKABLE void Close();

signals:
    void changed();
    void OnClicked();
    void OnClosed();

private:
    Task<> CountDown();

    bool m_IsRewarded;
    int m_Creative;
    int m_SecondsLeft = Length();
    Clock::Hold m_Hold;
    Task<> m_CountDown;
    View m_View{Layer::System, "Cindra.AdNetwork/HouseCard", this};
};

} // namespace tavrin::sdk
