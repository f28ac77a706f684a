#pragma once

#include "engine/clock.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// A number that rolls to each new value. QML shows its `text`.
class TextValueChange : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's model owns it")
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    using QObject::QObject;

    QString Text() const;

    /// Rolls on from the value shown at this moment.
    void SetNewValue(double value);

    Seconds UpdatingTime = 0.5s;
    QString Preffix;
    QString Suffix;

signals:
    void changed();

private:
    void ShowValue(double value);

    double m_ShownValue = 0;
    Task<> m_Roll;
};

} // namespace tavrin::cindra
