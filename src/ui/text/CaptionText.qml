import QtQuick

// Labels and small print.
BodyText {
    color: Theme.inkSoft
    font.pixelSize: Theme.captionSize
}
