#pragma once

#include <QObject>
#include <QQmlEngine>

namespace tavrin::cindra {

/// How much of a month is won, and the crowns that earns.
struct MonthProgress {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int won MEMBER Won)
    Q_PROPERTY(int days MEMBER Days)
    Q_PROPERTY(QString text READ Text)
    Q_PROPERTY(QList<int> targets READ Targets)
    Q_PROPERTY(int crowns READ Crowns)

public:
    int Won = 0;
    int Days = 0;

    QString Text() const { return QStringLiteral("%1/%2").arg(Won).arg(Days); }
    bool IsComplete() const { return Days > 0 && Won >= Days; }

    /// The won days that the bronze, the silver and the gold crown take.
    QList<int> Targets() const { return {Bronze, Silver, Days}; }
    /// How many of the three are earned.
    int Crowns() const { return (Won >= Bronze) + (Won >= Silver) + IsComplete(); }

    bool operator==(const MonthProgress&) const = default;

private:
    static constexpr int Bronze = 10;
    static constexpr int Silver = 20;
};

} // namespace tavrin::cindra
