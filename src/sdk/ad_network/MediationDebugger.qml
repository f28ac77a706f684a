import QtQuick
import Cindra.Ui
import Cindra.AdNetwork

PopupFrame {
    id: root

    required property LocalAdMediation model

    objectName: "mediationDebugger"
    shown: true
    headline: qsTr("Ad mediation")
    body: model.report.join("\n")
    onCloseRequested: model.CloseDebugger()
}
