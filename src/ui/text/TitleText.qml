import QtQuick

// Section titles and figures that matter.
BodyText {
    font.pixelSize: Theme.titleSize
    font.weight: Font.Bold
}
