import QtQuick

// The base of what plays over a creative as it is shown.
Item {
    signal animate()

    anchors.fill: parent
}
