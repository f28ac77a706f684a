// The floor that the game's figures are set against: a bare Qt Quick window with the 52 faces of the first pack, each
// decoded at the size it is shown. Its arguments are the window's width and height and the assets folder; the file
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

Grid {
    required property string faces
    readonly property real cardWidth: width / 8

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
    if (argc != 4) {
        std::fprintf(stderr, "Usage: %s WIDTH HEIGHT ASSETS\n", argv[0]);
        return 2;
    }

    QQuickWindow window;
    window.setTitle("Floor");
    window.setColor(Qt::darkGreen);
    window.resize(QString(argv[1]).toInt(), QString(argv[2]).toInt());

    QQmlEngine qml;
    QQmlComponent component(&qml);
    component.setData(Table, QUrl());
    const QString faces = QUrl::fromLocalFile(QString(argv[3]) + "/art/faces/0").toString();
    QObject* table = component.createWithInitialProperties({{"faces", faces}});
    if (!table) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    qobject_cast<QQuickItem*>(table)->setParentItem(window.contentItem());

    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, WriteFirstFrame, Qt::SingleShotConnection);
    window.show();
    return QGuiApplication::exec();
}
