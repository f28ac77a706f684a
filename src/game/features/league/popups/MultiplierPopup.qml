import QtQuick
import Cindra.League
import Cindra.Ui
import Cindra.Widgets

MessagePopup {
    id: root

    objectName: "leagueMultiplier"
    headline: qsTr("Multiplier up!")
    body: ""
    firstText: qsTr("Great")

    Medallion { text: root.model.text ?? "" }
    BodyText {
        width: parent.width
        text: qsTr("Every win counts for more until the end of the week.")
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
    }
}
