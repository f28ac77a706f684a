#include "engine/files.h"

#include "engine/text.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {
namespace {

namespace fs = std::filesystem;

FileError Failure(std::string_view action, const QFileDevice& file) {
    return FileError(
        fmt::format("Cannot {} {}: {}", action, file.fileName().toStdString(), file.errorString().toStdString()));
}

FileError Failure(std::string_view action, const fs::path& file, int error) {
    return FileError(fmt::format("Cannot {} {}: {}", action, file.string(), std::strerror(error)));
}

// Writes, syncs and renames; the folder is left to the caller to sync.
void WriteWhole(const fs::path& file, std::string_view content) {
    MakeFolders(file.parent_path());

    QSaveFile output(ToQString(file.native()));
    if (!output.open(QIODevice::WriteOnly))
        throw Failure("write", output);
    output.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const auto size = static_cast<qint64>(content.size());
    // Flushed and synced by hand, as commit() would rename the file even if its last bytes did not fit on the disk, or
    // did not reach it: it overlooks a failed sync.
    if (output.write(content.data(), size) != size || !output.flush())
        throw Failure("write", output);
    if (fsync(output.handle()) != 0 && errno != EINVAL) {
        const int error = errno;
        output.cancelWriting();
        throw Failure("write", file, error);
    }
    if (!output.commit())
        throw Failure("write", output);
}

// The intent: a first line that names its kind, the number of files, then each file as its name, its size and its
// content on lines of their own, and last a hash of all before it, so that what was cut short or altered is told.
constexpr std::string_view IntentKind = "files replaced together, 1";

std::string HashOf(std::string_view text) {
    return QCryptographicHash::hash(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\n") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string IntentOf(const std::vector<NamedContent>& files) {
    std::string text = fmt::format("{}\n{}\n", IntentKind, files.size());
    for (const auto& file : files) {
        if (!IsPlainName(file.Name))
            throw FileError(fmt::format("Cannot write \"{}\" beside other files: it is no plain file name", file.Name));
        text += fmt::format("{}\n{}\n", file.Name, file.Content.size());
        text += file.Content;
        text += '\n';
    }
    return text + HashOf(text) + '\n';
}

// Reads the intent's parts from the front, failing on anything that is not as written.
class IntentReader {
public:
    explicit IntentReader(std::string_view text) : m_Rest(text) {}

    std::optional<std::string_view> Line() {
        const auto end = m_Rest.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        const auto line = m_Rest.substr(0, end);
        m_Rest.remove_prefix(end + 1);
        return line;
    }

    std::optional<std::size_t> Number() {
        const auto line = Line();
        std::size_t value = 0;
        if (!line || line->empty() || std::from_chars(line->begin(), line->end(), value).ptr != line->end())
            return std::nullopt;
        return value;
    }

    std::optional<std::string_view> Bytes(std::size_t size) {
        if (m_Rest.size() <= size || m_Rest[size] != '\n')
            return std::nullopt;
        const auto bytes = m_Rest.substr(0, size);
        m_Rest.remove_prefix(size + 1);
        return bytes;
    }

    std::size_t Remaining() const { return m_Rest.size(); }

private:
    std::string_view m_Rest;
};

// Writes each file that is not yet as the intent says, then syncs the folder once.
std::vector<std::string> Replace(const fs::path& folder, const std::vector<NamedContent>& files, bool skipWhatIsDone) {
    std::vector<std::string> failures;
    for (const auto& file : files) {
        try {
            if (skipWhatIsDone && ReadFile(folder / file.Name) == file.Content)
                continue;
            WriteWhole(folder / file.Name, file.Content);
        } catch (const FileError& error) {
            failures.emplace_back(error.what());
        }
    }
    try {
        SyncFolder(folder);
    } catch (const FileError& error) {
        failures.emplace_back(error.what());
    }
    return failures;
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ignored;
    if (fs::status(file, ignored).type() == fs::file_type::not_found)
        return std::nullopt;

    QFile input(ToQString(file.native()));
    if (!input.open(QIODevice::ReadOnly))
        throw Failure("read", input);
    const QByteArray content = input.readAll();
    if (input.error() != QFileDevice::NoError)
        throw Failure("read", input);
    return content.toStdString();
}

std::optional<std::uintmax_t> FreeRoomAt(const fs::path& path) {
    std::error_code error;
    // A relative path lies under the working folder, which its walk up would otherwise never reach.
    const auto whole = fs::absolute(path, error);
    if (error)
        return std::nullopt;
    for (auto folder = whole.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (const auto space = fs::space(folder, error); !error)
            return space.available;
        if (folder == folder.root_path())
            break;
    }
    return std::nullopt;
}

std::optional<std::vector<NamedContent>> ParseIntent(std::string_view text) {
    IntentReader reader(text);
    if (reader.Line() != IntentKind)
        return std::nullopt;
    const auto count = reader.Number();
    if (!count || *count > text.size())
        return std::nullopt;
    std::vector<NamedContent> files;
    for (std::size_t index = 0; index < *count; ++index) {
        const auto name = reader.Line();
        const auto size = reader.Number();
        if (!name || !IsPlainName(*name) || !size)
            return std::nullopt;
        const auto content = reader.Bytes(*size);
        if (!content)
            return std::nullopt;
        files.push_back({std::string(*name), std::string(*content)});
    }
    const auto hashed = text.substr(0, text.size() - reader.Remaining());
    if (reader.Line() != HashOf(hashed) || reader.Remaining() != 0)
        return std::nullopt;
    return files;
}

void MakeFolders(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error))
        return;
    MakeFolders(folder.parent_path());
    if (mkdir(folder.c_str(), 0777) != 0) { // as the umask allows, like any folder made for the user
        if (errno != EEXIST || !fs::is_directory(folder, error))
            throw Failure("make the folder", folder, errno == EEXIST ? ENOTDIR : errno);
        return; // made by someone else meanwhile, who syncs it
    }
    SyncFolder(folder.parent_path().empty() ? fs::path(".") : folder.parent_path());
}

void SyncFolder(const fs::path& folder) {
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0)
        throw Failure("sync the folder", folder, errno);
    // Some file systems keep no folder of their own to sync; what they hold lasts as it can.
    const bool synced = fsync(opened) == 0 || errno == EINVAL;
    const int error = errno;
    close(opened);
    if (!synced)
        throw Failure("sync the folder", folder, error);
}

void ReplaceFile(const fs::path& file, std::string_view content) {
    WriteWhole(file, content);
    SyncFolder(file.parent_path());
}

std::vector<std::string> ReplaceFilesTogether(const fs::path& intent, const std::vector<NamedContent>& files) {
    ReplaceFile(intent, IntentOf(files));
    auto failures = Replace(intent.parent_path(), files, false);
    std::error_code ignored;
    if (failures.empty())
        fs::remove(intent, ignored); // should that be undone or fail, the next start writes the same again
    return failures;
}

Unfinished FinishReplacing(const fs::path& intent) {
    const auto text = ReadFile(intent);
    if (!text)
        return {};
    std::error_code ignored;
    auto files = ParseIntent(*text);
    if (!files) {
        // Never whole, so never acted on: the files are all as they were before it.
        fs::remove(intent, ignored);
        return {.Damaged = true};
    }
    auto failures = Replace(intent.parent_path(), *files, true);
    if (failures.empty())
        fs::remove(intent, ignored);
    return {.Files = std::move(*files), .Failures = std::move(failures)};
}

} // namespace tavrin
