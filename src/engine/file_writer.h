#pragma once

#include "engine/files.h"
#include "engine/service.h"
#include "engine/worker.h"

#include <set>

namespace tavrin {

/// Writes files off the main thread, one at a time and in the order asked. Quitting waits for it.
class FileWriter : public Service<FileWriter> {
public:
    /// Replaces the whole file atomically. The task fails with `FileError`, leaving the old file; if nobody awaits it,
    /// that is logged as a Warning.
    Task<> Write(std::filesystem::path file, std::string content);

    /// Replaces files of the folder that holds `intent` all together or not at all, as `ReplaceFilesTogether` does. The
    /// task gives the files that wait for the next start to be written, and fails with `FileError` when none was.
    Task<std::vector<std::string>> WriteTogether(std::filesystem::path intent, std::vector<NamedContent> files);

    /// Adds what may be lost, such as a log, to the end of a file. An entry cut short at its end, as by a power cut, is
    /// dropped first, so that the file holds whole entries again. A file that would outgrow `sizeLimit` is first moved
    /// to "<name>.old". The last `keepFree` bytes of the disk are left to what may not be lost: the entry is dropped
    /// while less is free. A failure is logged once, as a Warning, until the file grows again.
    void AppendIfRoom(std::filesystem::path file, std::string content, std::uintmax_t sizeLimit,
                      std::uintmax_t keepFree);

    /// Blocks until everything asked for so far is on the disk.
    void Wait() { m_Worker.Wait(); }

    /// Waits, then drops every later write into `folder`, so that what is wiped there stays wiped.
    void Seal(std::filesystem::path folder);

private:
    bool IsSealed(const std::filesystem::path& file) const;
    Task<> Run(const std::filesystem::path& file, std::function<void()> write);

    std::vector<std::filesystem::path> m_Sealed;
    std::set<std::filesystem::path> m_Failing; // appended to in vain since the last entry that fitted
    Worker m_Worker;
};

} // namespace tavrin
