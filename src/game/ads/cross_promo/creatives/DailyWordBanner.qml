import QtQuick

WordCreative { word: "DAY"; tagline: qsTr("A fresh word puzzle every day"); tone: "#9c2f55" }
