#include "engine/file_writer.h"

#include <algorithm>
#include <fstream>

namespace tavrin {
namespace {

namespace fs = std::filesystem;

void AppendToFile(const fs::path& file, const std::string& content, std::uintmax_t sizeLimit) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (const auto size = fs::file_size(file, error); !error && size + content.size() > sizeLimit)
        fs::rename(file, fs::path(file) += ".old", error);

    std::ofstream output(file, std::ios::app | std::ios::binary);
    if (!(output << content).flush())
        throw FileError("Cannot append to " + file.string());
}

bool IsInside(const fs::path& file, const fs::path& folder) {
    return std::ranges::mismatch(folder, file).in1 == folder.end();
}

} // namespace

Task<> FileWriter::Write(fs::path file, std::string content) {
    return Run(file, [file, content = std::move(content)] { ReplaceFile(file, content); });
}

Task<> FileWriter::Append(fs::path file, std::string content, std::uintmax_t sizeLimit) {
    return Run(file, [file, content = std::move(content), sizeLimit] { AppendToFile(file, content, sizeLimit); });
}

void FileWriter::Seal(fs::path folder) {
    Wait();
    m_Sealed.push_back(std::move(folder));
}

Task<> FileWriter::Run(const fs::path& file, std::function<void()> write) {
    if (std::ranges::any_of(m_Sealed, [&](const fs::path& folder) { return IsInside(file, folder); }))
        return m_Worker.Run([] {});
    return m_Worker.Run(std::move(write));
}

} // namespace tavrin
