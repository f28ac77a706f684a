import QtQuick
import Cindra.Engine
import Cindra.Sdk.HelpDesk
import Cindra.Ui

PageFrame {
    id: root

    required property LocalHelpDesk model

    objectName: "faqPage"
    title: qsTr("FAQ")
    onCloseRequested: model.Close()

    ScrollArea {
        width: parent.width
        height: parent.height + Display.bannerHeight // The page covers the banner.
        sidePadding: Theme.space
        endPadding: Theme.space
        spacing: Theme.spaceLarge

        FaqTopic {
            iconName: "cards"
            title: qsTr("Playing")

            FaqEntry {
                objectName: "winnable"
                question: qsTr("Can every deal be won?")
                answer: qsTr("Not every random deal can. For one that is sure to have a solution, tap Play and choose a winnable deal.")
            }
            FaqEntry {
                question: qsTr("How do I switch to Draw 3?")
                answer: qsTr("Turn on “Draw 3 cards” in Settings. Draw 1 and Draw 3 each keep their own statistics.")
            }
            FaqEntry {
                question: qsTr("I am stuck. What can I do?")
                answer: qsTr("Hint shows a move, Undo takes one back, and Shuffle mixes the hidden cards and the stock. You can also start the same deal again from the Play menu.")
            }
            FaqEntry {
                question: qsTr("How is my score counted?")
                answer: qsTr("Cards sent to the foundations earn the most, and more still when they follow one another. “How to play” in Settings lists every rule.")
            }
        }
        FaqTopic {
            iconName: "gift"
            title: qsTr("Rewards and themes")

            FaqEntry {
                question: qsTr("How do I get more hints and shuffles?")
                answer: qsTr("If you have run out, you get new ones when you start the game on a new day. You can also watch a short video, or earn them with a win streak.")
            }
            FaqEntry {
                question: qsTr("What is a win streak?")
                answer: qsTr("The number of deals you have won in a row. It earns hints, shuffles and trophies, and ends when you give up a deal. Tap the trophy over the table to see your next reward.")
            }
            FaqEntry {
                question: qsTr("Why is my theme locked again?")
                answer: qsTr("A video unlocks a theme for 7 days. After that, you can unlock it again under Themes in Settings.")
            }
            FaqEntry {
                question: qsTr("Can I turn off the ads?")
                answer: qsTr("Ads keep the game free. Turning them off is the reward for a streak of 500 wins.")
            }
        }
        FaqTopic {
            iconName: "user"
            title: qsTr("Your game")

            FaqEntry {
                question: qsTr("Can I play offline?")
                answer: qsTr("Yes. Deals come with the game. The league and the weekly theme offers need a connection.")
            }
            FaqEntry {
                question: qsTr("Is my game saved when I leave?")
                answer: qsTr("Yes. Your deal, statistics and settings are saved on this device whenever you leave the game.")
            }
            FaqEntry {
                question: qsTr("Can I play left-handed?")
                answer: qsTr("Turn on “Left-handed” in Settings to mirror the table and its buttons.")
            }
        }
    }
}
