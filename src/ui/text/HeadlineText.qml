import QtQuick

// The one headline of a popup, or its one large figure.
BodyText {
    font.pixelSize: Theme.headlineSize
    font.weight: Font.Black
}
