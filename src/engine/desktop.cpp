/*
 * Hands on web and mail addresses as a signal, which `Engine::Run` ties to
 * `QDesktopServices::openUrl`, and passes text to and from the clipboard.
 */
#include "engine/desktop.h"

#include "engine/text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tavrin {

void Desktop::OpenUrl(const std::string& address) {
    const QUrl url(ToQString(address));
    // QUrl keeps the scheme in lower case, so "HTTPS:" passes too; an address without one is
    // refused.
    if (url.isValid() && (url.scheme() == "https" || url.scheme() == "http" || url.scheme() == "mailto"))
        emit OnUrlRequested(url);
    else
        qWarning("Not a web or mail address, so it is not opened: %s", address.c_str());
}

void Desktop::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQString(text));
}

std::string Desktop::ClipboardText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

} // namespace tavrin
