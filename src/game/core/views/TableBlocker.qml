import QtQuick
import Cindra.Ui

// Above the table and its bars, whichever was made first.
InputBlocker {
    objectName: "tableBlocker"
    z: 100
    visible: false
}
