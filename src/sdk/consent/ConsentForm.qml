import QtQuick
import Cindra.Sdk.Consent
import Cindra.Ui

// Nothing is agreed to beforehand, and refusing takes one tap, as agreeing does.
PopupFrame {
    id: root

    required property LocalConsentPlatform model
    readonly property bool anyChosen: storage.checked || personalization.checked || measurement.checked

    objectName: "consentForm"
    closable: false
    picture: "art/illustrations/privacy.svg"
    pictureHeight: 96
    headline: qsTr("Your privacy")
    body: qsTr("Ads keep the game free. Choose what we and our ad partners may do.")
    spacing: Theme.spaceSmall
    buttons: [
        SecondaryButton {
            objectName: "agree"
            width: parent.width
            text: qsTr("Allow all")
            onClicked: root.model.Save(true, true, true)
        },
        SecondaryButton {
            objectName: "save"
            width: parent.width
            text: root.anyChosen ? qsTr("Allow selected") : qsTr("Allow none")
            onClicked: root.model.Save(storage.checked, personalization.checked, measurement.checked)
        }
    ]

    ToggleRow { id: storage; objectName: "storage"; iconName: "download"; text: qsTr("Store data on this device") }
    ToggleRow { id: personalization; objectName: "personalization"; iconName: "user"; text: qsTr("Personalise ads") }
    ToggleRow { id: measurement; objectName: "measurement"; iconName: "statistics"; text: qsTr("Measure ads") }
}
