import QtQuick
import Cindra.Ui

// The mark of an empty pile.
Picture {
    required property string kind

    width: parent.width
    height: width * 1.4
    path: kind ? `art/table/well_${kind}.svg` : ""
}
