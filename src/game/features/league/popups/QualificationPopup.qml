import QtQuick
import Cindra.League
import Cindra.Ui
import Cindra.Widgets

MessagePopup {
    id: root

    objectName: "leagueQualification"
    picture: "art/illustrations/podium.svg"
    headline: qsTr("Weekly Leagues")
    body: ""
    firstText: qsTr("Let's play")
    secondText: qsTr("Later")

    MarkedText { objectName: "gamesLeft"; width: parent.width; markup: root.model.text ?? "" }
}
