#pragma once

#include "engine/clock.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// The share of the start-up steps that are done, gliding from one to the next. `LoadingBarView` shows it.
class LoadingBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The preloader owns it")
    Q_PROPERTY(double fill READ CurrentPercent NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    static constexpr Seconds LoadingDelay = 0.75s;

    double CurrentPercent() const { return m_CurrentPercent; }
    QString Text() const;

    /// Call it before the first step is reported.
    void SetCount(int count) { m_Count = count; }
    void AddProgress();

signals:
    void changed();

private:
    Task<> GlideTo(double targetPercent);

    int m_Count = 1;
    int m_CurrentCount = 0;
    double m_CurrentPercent = 0;
    Task<> m_Glide;
};

} // namespace tavrin::cindra
