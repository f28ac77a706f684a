// The floor that the game's figures are set against: a bare Qt Quick window with the 52 faces of the first pack, each
// decoded at the size it is shown. Its arguments are the window's width and height, the assets folder and what moves
// over the cards, if anything: "beat" beats a golden frame over a card endlessly, as a hint does, "grow:WxH" grows
// and shrinks a picture W by H pixels endlessly in the middle of the window, and "film:PATH" plays the silent video at
// PATH of the assets folder endlessly over the whole window, in place of the cards, as a video table does. The file
// that CINDRA_FRAME_LOG names gets the time of the first frame, in milliseconds of the system clock.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>

namespace {

constexpr auto Table = R"(
import QtQuick

Item {
    id: root

    required property string assets
    required property string motion
    readonly property string faces: assets + "/art/faces/0"
    readonly property real cardWidth: width / 8
    readonly property var grown: motion.startsWith("grow:") ? motion.slice(5).split("x").map(Number) : [0, 0]
    readonly property string film: motion.startsWith("film:") ? assets + "/" + motion.slice(5) : ""

    anchors.fill: parent

    // Made only for a film, so that the multimedia libraries load only then.
    Component.onCompleted: if (film !== "") Qt.createQmlObject("import QtQuick; import QtMultimedia; Item { " +
        "anchors.fill: parent; VideoOutput { id: output; anchors.fill: parent; fillMode: VideoOutput.PreserveAspectCrop } " +
        "MediaPlayer { source: '" + film + "'; videoOutput: output; loops: MediaPlayer.Infinite; " +
        "Component.onCompleted: play() } }", root)
    Grid {
        id: cards

        visible: root.film === ""
        anchors.fill: parent
        anchors.margins: cardWidth / 8
        columns: 7
        spacing: cardWidth / 8

        Repeater {
            model: 52
            Image {
                width: cardWidth
                height: cardWidth * 1.4
                source: faces + "/" + "cdhs"[Math.floor(index / 13)] + ["a", 2, 3, 4, 5, 6, 7, 8, 9, 10, "j", "q", "k"][index % 13] + ".svg"
                sourceSize: Qt.size(width, height)
            }
        }
    }
    // A hint's glow: a golden frame over the first card, that grows and shines three times in 2.1 s.
    Rectangle {
        x: cards.x - 2
        y: cards.y - 2
        width: cardWidth + 4
        height: cardWidth * 1.4 + 4
        visible: root.motion === "beat"
        radius: width * 0.11
        color: Qt.rgba(0.9, 0.75, 0.3, 0.34)
        border { color: Qt.rgba(0.9, 0.75, 0.3, 1); width: 3.5 }

        SequentialAnimation on scale {
            running: root.motion === "beat"
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 1.06; duration: 350; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.06; to: 1; duration: 350; easing.type: Easing.InOutSine }
        }
    }
    Image {
        anchors.centerIn: parent
        width: grown[0]
        height: grown[1]
        visible: width > 0
        source: faces + "/sa.svg"
        sourceSize: Qt.size(width, height)

        SequentialAnimation on scale {
            running: grown[0] > 0
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 1.05; duration: 800; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.05; to: 1; duration: 800; easing.type: Easing.InOutSine }
        }
    }
}
)";

void WriteFirstFrame() {
    if (std::FILE* file = std::fopen(qgetenv("CINDRA_FRAME_LOG").constData(), "w")) {
        const auto now = std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch());
        std::fprintf(file, "%.3f frame\n", now.count());
        std::fclose(file);
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication process(argc, argv);
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "Usage: %s WIDTH HEIGHT ASSETS [beat|grow:WxH|film:PATH]\n", argv[0]);
        return 2;
    }

    QQuickWindow window;
    window.setTitle("Floor");
    window.setColor(Qt::darkGreen);
    window.resize(QString(argv[1]).toInt(), QString(argv[2]).toInt());

    QQmlEngine qml;
    QQmlComponent component(&qml);
    component.setData(Table, QUrl());
    const QString assets = QUrl::fromLocalFile(QString(argv[3])).toString();
    const QString motion = argc == 5 ? argv[4] : "";
    QObject* table = component.createWithInitialProperties({{"assets", assets}, {"motion", motion}});
    if (!table) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    qobject_cast<QQuickItem*>(table)->setParentItem(window.contentItem());

    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, WriteFirstFrame, Qt::SingleShotConnection);
    window.show();
    return QGuiApplication::exec();
}
