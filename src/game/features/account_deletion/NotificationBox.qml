import QtQuick
import Cindra.AccountDeletion
import Cindra.Ui

Toast {
    required property NotificationBoxViewController model

    objectName: "notificationBox"
    shown: model.shown
    text: model.message
    color: model.background
    iconName: "warning"
    bottomMargin: Theme.space
}
