// Lays pictures out on one sheet, decoded by the same Qt image readers that the game uses.

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Border around the sheet, and also the gap between cells when no --step is given.
constexpr int Margin = 8;
constexpr int LabelHeight = 16;

// Step runs from the corner of one cell to the corner of the next, so it includes the cell itself
// and is not the gap between two cells.
struct Layout {
    QSize Cell;
    QSize Step;
    int Columns = 0;
    QColor Background;
    bool HasLabels = false;
};

// toInt gives 0 for text that is not a number and a default QSize is empty, so the one check below
// rejects a missing part, a word, a zero and a negative number. "100x140" passes, while "100" and
// "100x" throw.
QSize ParseSize(const QString& text) {
    const QStringList parts = text.split('x');
    const QSize size = parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
    if (size.isEmpty())
        throw std::runtime_error(fmt::format("'{}' is not a size such as 100x140", text.toStdString()));
    return size;
}

Layout ReadLayout(const QCommandLineParser& parser) {
    Layout layout;
    layout.Cell = ParseSize(parser.value("cell"));
    layout.HasLabels = parser.isSet("labels");
    // A cell of 100x140 gives a step of 108x148, or of 108x164 with labels.
    layout.Step = parser.isSet("step") ? ParseSize(parser.value("step"))
                                       : layout.Cell + QSize(Margin, Margin + (layout.HasLabels ? LabelHeight : 0));
    layout.Columns = parser.value("columns").toInt();
    layout.Background = QColor(parser.value("background"));
    // Text that is not a number has become 0 columns and is caught here too. Compose divides by
    // Columns, so zero must not get past this point.
    if (layout.Columns < 1 || !layout.Background.isValid())
        throw std::runtime_error("--columns needs a positive number and --background a colour");
    return layout;
}

// Fits the picture into the cell and keeps its aspect, enlarging small ones: in a cell of 100x140,
// 200x200 becomes 100x100 and 50x70 becomes 100x140. The size must be set before read(), which
// applies it.
QImage Load(const QString& file, QSize cell) {
    QImageReader reader(file);
    reader.setScaledSize(reader.size().scaled(cell, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(fmt::format("{}: {}", file.toStdString(), reader.errorString().toStdString()));
    return image;
}

// Needs at least one file, which main ensures. A picture that cannot be read throws out of here,
// so no partial sheet is returned.
QImage Compose(const QStringList& files, const Layout& layout) {
    const int count = static_cast<int>(files.size());
    const auto cellAt = [&](int column, int row) {
        return QRect(QPoint(Margin + column * layout.Step.width(), Margin + row * layout.Step.height()), layout.Cell);
    };
    // Joins the rightmost column in use with the last row, because that row may be short. 15
    // pictures in 13 columns give column 12 and row 1, where picture 15 itself stands in column 1.
    const QRect last = cellAt(std::min(count, layout.Columns) - 1, (count - 1) / layout.Columns);
    // QRect::right() and bottom() name the last pixel inside, hence the + 1. With the default cell
    // and no labels, 13 columns make a sheet 1412 pixels wide.
    QImage sheet(last.right() + 1 + Margin, last.bottom() + 1 + Margin + (layout.HasLabels ? LabelHeight : 0),
                 QImage::Format_RGB32);
    sheet.fill(layout.Background);

    QPainter painter(&sheet);
    painter.setFont(QFont("Lato", 8));
    painter.setPen(layout.Background.lightness() < 128 ? Qt::white : Qt::black);
    for (int i = 0; i < count; ++i) {
        const QRect cell = cellAt(i % layout.Columns, i / layout.Columns);
        const QImage image = Load(files[i], layout.Cell);
        // Centres the picture: one of 100x100 in a cell of 100x140 starts 20 pixels below the
        // cell's top.
        painter.drawImage(cell.topLeft() + QPoint(cell.width() - image.width(), cell.height() - image.height()) / 2,
                          image);
        if (layout.HasLabels)
            painter.drawText(QRect(cell.left(), cell.bottom() + 1, cell.width(), LabelHeight), Qt::AlignCenter,
                             QFileInfo(files[i]).completeBaseName());
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which chooses its platform plugin when it is built.
    // With this one the tool needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("sheet", "The picture to write.");
    parser.addPositionalArgument("files", "The pictures to show, row by row.", "files...");
    parser.addOptions({
        {"cell", "The size that each picture is fitted into.", "WxH", "100x140"},
        {"step", "The distance between cells; less than a cell overlaps them like a pile.", "WxH"},
        {"columns", "Pictures in a row.", "count", "13"},
        {"background", "The colour of the sheet.", "colour", "#17603c"},
        {"labels", "Write each file's name under it."},
    });
    parser.process(application);
    // The first name is the output and is taken off the list, so that it is not read as a picture.
    // Fewer than two names leave nothing to draw, and showHelp ends the process.
    QStringList files = parser.positionalArguments();
    if (files.size() < 2)
        parser.showHelp(1);
    const QString output = files.takeFirst();

    try {
        QElapsedTimer timer;
        timer.start();
        const QImage sheet = Compose(files, ReadLayout(parser));
        fmt::print("{} pictures drawn in {} ms\n", files.size(), timer.elapsed());
        if (!sheet.save(output))
            throw std::runtime_error(fmt::format("cannot write {}", output.toStdString()));
    } catch (const std::exception& error) {
        fmt::print(stderr, "contact_sheet: {}\n", error.what());
        return 1;
    }
}
