import QtQuick
import Cindra.League
import Cindra.Ui
import Cindra.Widgets

MessagePopup {
    id: root

    objectName: "leagueKeepGoing"
    headline: qsTr("Keep going!")
    text: qsTr("The season ends soon. One good game could take you past them.")
    firstText: qsTr("I can do it")
    secondText: qsTr("Later")

    Panel {
        padding: Theme.spaceSmall
        spacing: 2
        color: Theme.feltDeep

        Repeater {
            model: root.model.nearRivals

            LeagueRow {
                required property LeaderboardItem modelData

                item: modelData
                width: parent.width
                height: 42
            }
        }
    }
}
