#pragma once

#include "engine/desktop.h"
#include "engine/settings.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// What a button calls to open the promoted app's fixed tracker link.
class CrossPromo : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OpenCrossPromo() const { Desktop::Instance().OpenUrl(m_Anrdroid); }

private:
    std::string m_Anrdroid = Settings::Instance().Get("crossPromo", "trackerLink");
};

} // namespace tavrin::cindra
