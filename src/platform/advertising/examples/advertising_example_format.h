#pragma once

#include <QQmlEngine>

namespace tavrin::pelk {

/// The example's list of the placements of one format, and the lamp that is lit while the chosen one is loaded.
class AdvertisingExampleFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The example makes it")
    Q_PROPERTY(QStringList options MEMBER Options CONSTANT)
    Q_PROPERTY(int selected MEMBER Selected NOTIFY selectedChanged)
    Q_PROPERTY(bool loaded MEMBER IsLoaded NOTIFY loadedChanged)

public:
    std::string Placement() const { return Options.value(Selected).toStdString(); }

    QStringList Options;
    int Selected = 0;
    bool IsLoaded = false;

signals:
    void selectedChanged();
    void loadedChanged();
};

} // namespace tavrin::pelk
