import QtQuick
import Cindra.Ui
import Cindra.Widgets

MessagePopup {
    objectName: "leagueRules"
    headline: qsTr("How it works")
    firstText: qsTr("Got it")

    component Rule: Row {
        id: rule

        property string picture
        property string title
        property string text

        width: parent.width
        spacing: Theme.space

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; path: rule.picture }
        Column {
            width: rule.width - x

            TitleText { width: parent.width; text: rule.title; font.pixelSize: Theme.bodySize }
            BodyText { width: parent.width; text: rule.text; color: Theme.inkSoft }
        }
    }

    Rule {
        picture: "art/rewards/star.svg"
        title: qsTr("Your best game counts")
        text: qsTr("Your highest score of the week sets your place.")
    }
    Rule {
        picture: "art/rewards/flame.svg"
        title: qsTr("Wins raise your multiplier")
        text: qsTr("The more you win, the more each game is worth.")
    }
    Rule {
        picture: "art/league/gold.svg"
        title: qsTr("The top ten move up")
        text: qsTr("Every Monday a new season starts, and the best enter a higher league.")
    }
}
