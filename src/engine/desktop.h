#pragma once

#include "engine/service.h"

#include <QObject>
#include <QUrl>

#include <string>

namespace tavrin {

/// What the game hands to other programs.
class Desktop : public QObject, public Service<Desktop> {
    Q_OBJECT

public:
    /// Asks for a web or mail address to be opened. Anything else is refused with a warning.
    void OpenUrl(const std::string& address);

    void SetClipboardText(const std::string& text);
    std::string ClipboardText() const;

signals:
    void OnUrlRequested(const QUrl& url);
};

} // namespace tavrin
