#pragma once

#include "engine/app_info.h"
#include "engine/text.h"

#include <QObject>
#include <QQmlEngine>

namespace tavrin::cindra {

/// The build label: `CaptionText { text: BuildNum.text }`.
class BuildNum : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ Text CONSTANT)

public:
    QString Text() const { return ToQString("Build: " + app_info::Version()); }
};

} // namespace tavrin::cindra
