#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavrin::test {

/// What is wrong with a file that the game or its server has written, as the reader of that file finds it. Empty
/// when the file is whole. A file that no reader knows is a problem too, so that a new kind of file is not overlooked.
std::string ProblemWith(const std::filesystem::path& file);

/// "<file>: <problem>" for every file under the folder that is not whole. Files set aside as damaged are left out.
std::vector<std::string> DamagedFiles(const std::filesystem::path& folder);

} // namespace tavrin::test
