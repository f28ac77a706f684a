#include "engine/file_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tavrin {
namespace {

namespace fs = std::filesystem;

// Where the last whole entry ends: after the last line feed, or at the start.
off_t EndOfWholeEntries(int file, off_t size) {
    constexpr off_t Block = 4096;
    std::array<char, Block> buffer{};
    for (off_t end = size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - Block);
        const ssize_t read = pread(file, buffer.data(), static_cast<std::size_t>(end - start), start);
        if (read != end - start)
            return size; // what cannot be read stays as it is
        for (off_t at = end - start; at > 0; --at)
            if (buffer[static_cast<std::size_t>(at - 1)] == '\n')
                return start + at;
        end = start;
    }
    return 0;
}

int OpenToAppend(const fs::path& file) {
    const int output = open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (output < 0)
        throw FileError(fmt::format("Cannot append to {}: {}", file.string(), std::strerror(errno)));
    return output;
}

// Where the file's whole entries end, once a last entry of which a power cut kept only the start is cut off: the next
// would run into it.
off_t CutTornEntry(int file) {
    off_t end = lseek(file, 0, SEEK_END);
    if (char last = '\n'; end > 0 && (pread(file, &last, 1, end - 1) != 1 || last != '\n')) {
        if (const off_t whole = EndOfWholeEntries(file, end); whole < end && ftruncate(file, whole) == 0)
            end = whole;
    }
    return end;
}

void AppendToFile(const fs::path& file, const std::string& content, std::uintmax_t sizeLimit) {
    MakeFolders(file.parent_path());
    int output = OpenToAppend(file);
    off_t end = CutTornEntry(output);
    // A file that would outgrow its limit goes aside whole, and a new one is begun.
    if (end > 0 && static_cast<std::uintmax_t>(end) + content.size() > sizeLimit) {
        close(output);
        std::error_code ignored;
        fs::rename(file, fs::path(file) += ".old", ignored);
        output = OpenToAppend(file);
        end = lseek(output, 0, SEEK_END);
    }
    // What fits of an entry on a full disk is cut off again, so that the next one does not run into it.
    for (std::string_view rest = content; !rest.empty();) {
        const ssize_t written = write(output, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int failure = written < 0 ? errno : ENOSPC;
            const bool cutOff = end >= 0 && ftruncate(output, end) == 0;
            close(output);
            throw FileError(fmt::format("Cannot append to {}: {}{}", file.string(), std::strerror(failure),
                                        cutOff ? "" : "; a part of the entry stays"));
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    close(output);
}

// Lives as long as the writer: its worker owns it.
Task<> WarnOnce(Worker& /*owner*/, std::set<fs::path>& failing, Task<> append, fs::path file) {
    try {
        co_await append;
        failing.erase(file);
    } catch (const FileError& error) {
        if (failing.insert(file).second)
            qWarning("%s; what is left out is lost, and writing goes on once there is room", error.what());
    }
}

bool IsInside(const fs::path& file, const fs::path& folder) {
    return std::ranges::mismatch(folder, file).in1 == folder.end();
}

} // namespace

Task<> FileWriter::Write(fs::path file, std::string content) {
    return Run(file, [file, content = std::move(content)] { ReplaceFile(file, content); });
}

Task<std::vector<std::string>> FileWriter::WriteTogether(fs::path intent, std::vector<NamedContent> files) {
    if (IsSealed(intent))
        return m_Worker.Run([] { return std::vector<std::string>(); });
    return m_Worker.Run(
        [intent = std::move(intent), files = std::move(files)] { return ReplaceFilesTogether(intent, files); });
}

void FileWriter::AppendIfRoom(fs::path file, std::string content, std::uintmax_t sizeLimit, std::uintmax_t keepFree) {
    auto append = Run(file, [file, content = std::move(content), sizeLimit, keepFree] {
        if (const auto free = FreeRoomAt(file).value_or(UINTMAX_MAX); free < keepFree + content.size())
            throw FileError(fmt::format("Cannot append to {}: only {} kB are left on its disk, which are kept for the "
                                        "game's own files",
                                        file.string(), free / 1024));
        AppendToFile(file, content, sizeLimit);
    });
    WarnOnce(m_Worker, m_Failing, std::move(append), std::move(file));
}

void FileWriter::Seal(fs::path folder) {
    Wait();
    m_Sealed.push_back(std::move(folder));
}

bool FileWriter::IsSealed(const fs::path& file) const {
    return std::ranges::any_of(m_Sealed, [&](const fs::path& folder) { return IsInside(file, folder); });
}

Task<> FileWriter::Run(const fs::path& file, std::function<void()> write) {
    if (IsSealed(file))
        return m_Worker.Run([] {});
    return m_Worker.Run(std::move(write));
}

} // namespace tavrin
