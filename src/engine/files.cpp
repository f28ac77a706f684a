#include "engine/files.h"

#include "engine/text.h"

#include <QFile>
#include <QSaveFile>

#include <fmt/format.h>

namespace tavrin {
namespace {

FileError Failure(std::string_view action, const QFileDevice& file) {
    return FileError(
        fmt::format("Cannot {} {}: {}", action, file.fileName().toStdString(), file.errorString().toStdString()));
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code ignored;
    if (std::filesystem::status(file, ignored).type() == std::filesystem::file_type::not_found)
        return std::nullopt;

    QFile input(ToQString(file.native()));
    if (!input.open(QIODevice::ReadOnly))
        throw Failure("read", input);
    const QByteArray content = input.readAll();
    if (input.error() != QFileDevice::NoError)
        throw Failure("read", input);
    return content.toStdString();
}

std::optional<std::uintmax_t> FreeRoomAt(const std::filesystem::path& path) {
    std::error_code error;
    // A relative path lies under the working folder, which its walk up would otherwise never reach.
    const auto whole = std::filesystem::absolute(path, error);
    if (error)
        return std::nullopt;
    for (auto folder = whole.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (const auto space = std::filesystem::space(folder, error); !error)
            return space.available;
        if (folder == folder.root_path())
            break;
    }
    return std::nullopt;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view content) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(file.parent_path(), reportedByOpen);

    QSaveFile output(ToQString(file.native()));
    if (!output.open(QIODevice::WriteOnly))
        throw Failure("write", output);
    output.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const auto size = static_cast<qint64>(content.size());
    // Flushed by hand, as commit() would rename the file even if its last bytes did not fit on the disk.
    if (output.write(content.data(), size) != size || !output.flush() || !output.commit())
        throw Failure("write", output);
}

} // namespace tavrin
