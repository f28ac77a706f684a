// Makes the disk states that a power cut could leave, from the file operations that strace recorded of a run:
// a write after a file's last sync is lost, kept whole or cut at a 4096-byte bound; a creation, rename or removal is
// undone unless its folder was synced after it; each file and folder comes out of the cut on its own. Writes a sample
// of them, most from the moments when records were being saved, each as STATE/home, with STATE/kept holding the
// records as the saves that had returned left them.
// Usage: power-cut-states TRACE ROOT OUT COUNT [SEED], where ROOT is the folder that held the run's folders.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t Block = 4096;
// Both marks are negative so that they cannot be taken for an inode number, which is an index into
// m_Inodes and starts at 0; a target of 0 or more is a file.
constexpr int Removed = -1;
constexpr int Folder = -2;

// Data is the content as the running program sees it, Synced the content at the last sync. A cut
// picks one of them or joins parts of both. An inode stays in the list after its last name goes,
// since a descriptor or an undone removal may still lead to it.
struct Inode {
    std::string Data;
    std::string Synced;
    int Version = 0;
};

// One change to a folder's names: the name now leads to an inode, to a folder, or nowhere.
struct NameChange {
    std::string Name;
    int Target;
};

// A folder's names are kept apart from the content of its files, because each is synced on its
// own. Pending holds the changes in the order they were made, and that order must stay, as a later
// change to a name overrides an earlier one.
struct FolderState {
    std::map<std::string, int> Durable; // as its last sync left it
    std::vector<NameChange> Pending;    // since
    // Replays the pending changes over a copy of the durable names. With Durable {a: 3} and
    // Pending {a: Removed}, {b: 3}, the result is {b: 3}.
    std::map<std::string, int> Now() const {
        auto names = Durable;
        for (const auto& change : Pending)
            Apply(names, change);
        return names;
    }
    // Static, so that Cut can apply a chosen part of the pending changes to its own copy of the
    // names. Removing a name that is not there does nothing, which matters when the cut has lost
    // its creation.
    static void Apply(std::map<std::string, int>& names, const NameChange& change) {
        if (change.Target == Removed)
            names.erase(change.Name);
        else
            names[change.Name] = change.Target;
    }
};

// Keeps the bytes written as \xNN and drops all else, so \x41\x42 gives AB. Quotes, brackets and
// lengths between the strings of a writev list fall away, which joins its pieces. Text that is not
// escaped this way yields nothing.
std::string Unhex(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at + 3 < text.size(); ++at)
        if (text[at] == '\\' && text[at + 1] == 'x') {
            // Two hex digits are read here; the step of three, with the loop's own, passes the
            // four characters of the escape.
            bytes += static_cast<char>(std::stoi(std::string(text.substr(at + 2, 2)), nullptr, 16));
            at += 3;
        }
    return bytes;
}

// "...", or the path of "5<...>".
std::string StringOf(std::string_view argument) {
    // Whatever stands before the quote or bracket, such as a descriptor's number, is passed over.
    // Quotes and brackets within the text are expected as escapes, so the next one found ends it.
    const auto open = argument.find_first_of("\"<");
    if (open == std::string_view::npos)
        return {};
    const auto close = argument.find_first_of("\">", open + 1);
    return Unhex(argument.substr(open + 1, close - open - 1));
}

int NumberOf(std::string_view argument) {
    try {
        // Reading stops at the first character that is not a digit, so 5<...> gives 5. A word such
        // as AT_FDCWD throws and gives -1.
        return std::stoi(std::string(argument));
    } catch (const std::exception&) {
        return -1;
    }
}

// Splits at commas outside brackets and braces, so the list of buffers given to writev stays one
// argument. Commas inside strings are expected as escapes. Empty text gives one empty argument.
std::vector<std::string> SplitArguments(std::string_view text) {
    std::vector<std::string> arguments;
    int depth = 0;
    std::string current;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '[' || c == '{')
            ++depth;
        if (c == ']' || c == '}')
            --depth;
        if (c == ',' && depth == 0) {
            arguments.push_back(current);
            current.clear();
            if (at + 1 < text.size() && text[at + 1] == ' ')
                ++at;
            continue;
        }
        current += c;
    }
    arguments.push_back(current);
    return arguments;
}

// A model of the files below the root, built by passing the calls of the trace to Call in their
// order. Cut and WriteKept read the model without changing it, so many states can be drawn from
// the same moment.
class Disk {
public:
    // The root is the folder with the empty path. It has to exist from the start, as Materialize
    // begins there and a sync of the root is recognised by finding it.
    explicit Disk(fs::path root) : m_Root(std::move(root)) { m_Folders[""]; }

    void Call(const std::string& name, const std::vector<std::string>& arguments, const std::string& result);
    // Reading the flag also clears it, which is why the field is mutable. It must be read after
    // each Call, or a change made by one call would be counted for the next.
    bool Touched() const { return std::exchange(m_Touched, false); }
    bool RecordRenamed() const { return m_RecordRenamed; }

    // Makes one state that a cut now could leave, chosen by the generator, and writes it when asked; returns what
    // identifies it.
    std::size_t Cut(std::mt19937& random, int mode, const fs::path* out) const;
    // The records as the saves that returned left them.
    void WriteKept(const fs::path& out) const;

private:
    // Gives the path under the root, an empty string for the root itself, or nothing for a path
    // outside. With the root /r, /r/home/a gives home/a, and /x gives nothing because its relative
    // form starts with two dots. The comparison is by text alone and follows no links.
    std::optional<std::string> Relative(const std::string& path) const {
        const fs::path normal = fs::path(path).lexically_normal();
        const auto relative = normal.lexically_relative(m_Root);
        // The driver's shader cache is none of the game's.
        if (relative.empty() || relative.native().starts_with("..") || *relative.begin() == "cache")
            return std::nullopt;
        return relative == "." ? std::string() : relative.string();
    }
    // An absolute path stands by itself, as in the system calls ending in at; another is joined to
    // the path that the trace shows for the folder's descriptor.
    std::string Resolve(const std::string& folderArgument, const std::string& path) const {
        if (path.starts_with('/'))
            return path;
        return (fs::path(StringOf(folderArgument)) / path).string();
    }
    // a/b/c gives a/b and c, while a gives an empty parent, which is the key of the root.
    static std::pair<std::string, std::string> Split(const std::string& relative) {
        const fs::path path(relative);
        const std::string parent = path.parent_path().string();
        return {parent, path.filename().string()};
    }
    // Looks in the names as they are now, pending changes included, since that is what the traced
    // program saw.
    int Lookup(const std::string& relative) const {
        const auto [parent, name] = Split(relative);
        const auto folder = m_Folders.find(parent);
        if (folder == m_Folders.end())
            return Removed;
        const auto names = folder->second.Now();
        const auto found = names.find(name);
        return found == names.end() ? Removed : found->second;
    }
    // Adds the change to the parent folder as pending; it becomes durable when that folder is
    // synced.
    void Change(const std::string& relative, int target) {
        const auto [parent, name] = Split(relative);
        m_Folders[parent].Pending.push_back({name, target});
        // A new folder needs a state of its own even while empty, so that a sync of it is
        // recognised as a folder's and Materialize can go down into it.
        if (target == Folder)
            m_Folders[relative];
        m_Touched = true;
    }
    // Of a descriptor that leads under the root: one that the calls traced did not open, such as a socket, may have
    // taken the number of a file's that was let go.
    int InodeOf(const std::string& fd) {
        if (!Relative(StringOf(fd)))
            return Removed;
        const auto found = m_Descriptors.find(NumberOf(fd));
        return found == m_Descriptors.end() ? Removed : found->second;
    }
    void Write(int inode, std::size_t offset, const std::string& bytes) {
        std::string& data = m_Inodes[inode].Data;
        // A write past the end fills the gap with zero bytes: 2 bytes at offset 5 of a 3-byte file
        // make 7 bytes, of which the fourth and fifth are zero. Synced is left alone, so a cut can
        // still lose the write.
        if (data.size() < offset + bytes.size())
            data.resize(offset + bytes.size());
        data.replace(offset, bytes.size(), bytes);
        ++m_Inodes[inode].Version;
        m_Touched = true;
    }
    void Materialize(const std::string& folder, const std::map<std::string, std::map<std::string, int>>& names,
                     const std::function<const std::string&(int)>& content, const fs::path* out,
                     std::size_t& identity) const;

    fs::path m_Root;
    // The index is the inode's number, held by names and descriptors alike, so entries must not be
    // removed or reordered.
    std::vector<Inode> m_Inodes;
    std::map<std::string, FolderState> m_Folders; // by path under the root
    std::map<int, int> m_Descriptors;             // descriptor to inode
    // Where the next write or writev through a descriptor goes; pwrite64 brings its own offset and
    // leaves this one as it was.
    std::map<int, std::size_t> m_Offsets;
    std::map<int, bool> m_Appends;
    mutable bool m_Touched = false;
    bool m_RecordRenamed = false;
};

// Expects calls that succeeded, with their arguments as strace wrote them. Calls not named here,
// and calls on paths outside the root, leave names and contents as they are.
void Disk::Call(const std::string& name, const std::vector<std::string>& arguments, const std::string& result) {
    const auto at = [&](std::size_t index) -> const std::string& {
        // Static because a reference to it is returned when a call has fewer arguments than asked
        // for.
        static const std::string none;
        return index < arguments.size() ? arguments[index] : none;
    };
    const auto relativeAt = [&](std::size_t folder, std::size_t path) {
        return Relative(Resolve(at(folder), StringOf(at(path))));
    };
    if (name == "openat") {
        const int fd = NumberOf(result);
        // The system gives out numbers again after a close, and closes are not followed here. The
        // old entry must go before the returns below, or writes to a file outside the model could
        // land in the earlier file.
        m_Descriptors.erase(fd);
        const std::string& flags = at(2);
        if (flags.find("O_TMPFILE") != std::string::npos) {
            if (!relativeAt(0, 1))
                return;
            // A file opened with O_TMPFILE has no name yet, so no folder changes; linkat can name
            // it later.
            m_Inodes.emplace_back();
            m_Descriptors[fd] = static_cast<int>(m_Inodes.size()) - 1;
        } else {
            const auto relative = relativeAt(0, 1);
            if (!relative || flags.find("O_DIRECTORY") != std::string::npos)
                return;
            int inode = Lookup(*relative);
            if (inode == Folder)
                return;
            if (inode == Removed) {
                if (flags.find("O_CREAT") == std::string::npos)
                    return;
                m_Inodes.emplace_back();
                inode = static_cast<int>(m_Inodes.size()) - 1;
                // The creation is pending in the parent folder: syncing the new file keeps its
                // bytes, but its name can still be lost.
                Change(*relative, inode);
            } else if (flags.find("O_TRUNC") != std::string::npos && !m_Inodes[inode].Data.empty()) {
                // The synced content stays, so a cut can bring back what the truncation removed.
                // Truncating a file that is already empty changes nothing and makes no moment.
                m_Inodes[inode].Data.clear();
                ++m_Inodes[inode].Version;
                m_Touched = true;
            }
            m_Descriptors[fd] = inode;
        }
        m_Offsets[fd] = 0;
        m_Appends[fd] = flags.find("O_APPEND") != std::string::npos;
    } else if (name == "write" || name == "writev" || name == "pwrite64") {
        const int inode = InodeOf(at(0));
        if (inode == Removed)
            return;
        std::string bytes = name == "writev" ? Unhex(at(1)) : StringOf(at(1));
        // The result tells how many bytes the kernel took. Of 10 bytes given with a result of 4,
        // the first 4 count.
        bytes.resize(std::min<std::size_t>(bytes.size(), std::max(NumberOf(result), 0)));
        const int fd = NumberOf(at(0));
        // With O_APPEND the write goes to the current end of the file, wherever the descriptor
        // stood.
        std::size_t offset = m_Appends[fd] ? m_Inodes[inode].Data.size() : m_Offsets[fd];
        if (name == "pwrite64")
            offset = std::stoul(at(3));
        else
            m_Offsets[fd] = offset + bytes.size();
        Write(inode, offset, bytes);
    } else if (name == "ftruncate") {
        const int inode = InodeOf(at(0));
        if (inode == Removed)
            return;
        m_Inodes[inode].Data.resize(std::stoul(at(1)));
        ++m_Inodes[inode].Version;
        m_Touched = true;
    } else if (name == "fsync" || name == "fdatasync") {
        // Folders opened with O_DIRECTORY have no entry among the descriptors, so a folder is
        // recognised by its path. Syncing a folder settles its names but not the contents of its
        // files; syncing a file settles its content but not its name.
        const auto relative = Relative(StringOf(at(0)));
        if (relative && m_Folders.contains(*relative)) {
            FolderState& folder = m_Folders[*relative];
            folder.Durable = folder.Now();
            folder.Pending.clear();
        } else if (const int inode = InodeOf(at(0)); inode != Removed) {
            m_Inodes[inode].Synced = m_Inodes[inode].Data;
        }
        // A sync alters no data but narrows what a cut can leave, so it counts as a moment too.
        m_Touched = true;
    } else if (name == "sync" || name == "syncfs") {
        for (auto& [_, folder] : m_Folders) {
            folder.Durable = folder.Now();
            folder.Pending.clear();
        }
        for (auto& inode : m_Inodes)
            inode.Synced = inode.Data;
        m_Touched = true;
    } else if (name == "rename" || name == "renameat" || name == "renameat2") {
        const bool plain = name == "rename";
        const auto from = plain ? Relative(StringOf(at(0))) : relativeAt(0, 1);
        const auto to = plain ? Relative(Resolve("", StringOf(at(1)))) : relativeAt(2, 3);
        if (!from || !to)
            return;
        // The target must be read before the old name is removed. The removal and the new name are
        // two pending changes, so a cut can keep one without the other and leave both names or
        // neither.
        const int inode = Lookup(*from);
        Change(*from, Removed);
        Change(*to, inode);
        if (inode == Folder) { // what lies below moves with it
            m_Folders[*to] = m_Folders[*from];
            m_Folders.erase(*from);
        }
    } else if (name == "linkat") {
        const auto to = relativeAt(2, 3);
        if (!to)
            return;
        const std::string source = StringOf(at(1));
        int inode = Removed;
        // An unnamed file is given its name either through its descriptor with an empty source, or
        // through /proc/self/fd/, whose 14 characters are skipped to reach the number.
        if (source.empty() || source.starts_with("/proc/self/fd/"))
            inode = source.empty() ? InodeOf(at(0)) : m_Descriptors[std::stoi(source.substr(14))];
        else if (const auto from = relativeAt(0, 1))
            inode = Lookup(*from);
        // Folders and unknown sources are negative and drop out here. After a link both names
        // share one inode, so later writes show under each.
        if (inode >= 0)
            Change(*to, inode);
    } else if (name == "unlink" || name == "unlinkat" || name == "rmdir") {
        const auto relative = name == "unlinkat" ? relativeAt(0, 1) : Relative(StringOf(at(0)));
        if (relative)
            Change(*relative, Removed);
    } else if (name == "mkdir" || name == "mkdirat") {
        const auto relative = name == "mkdirat" ? relativeAt(0, 1) : Relative(StringOf(at(0)));
        if (relative && Lookup(*relative) == Removed)
            Change(*relative, Folder);
    }
    // A moment when a record's file gets its new name.
    m_RecordRenamed =
        m_Touched && (name.starts_with("rename") || name == "linkat") && arguments.size() > 1 &&
        StringOf(arguments.back().find('"') == std::string::npos ? arguments[arguments.size() - 2] : arguments.back())
            .ends_with(".bik");
}

// Mode 0: all that the kernel was given stays, as after a kill. Mode 1: only what was synced. Else each change and
// file at random.
std::size_t Disk::Cut(std::mt19937& random, int mode, const fs::path* out) const {
    // Names are settled first, folder by folder, starting from what the last sync left. Which
    // files exist is thus independent of which contents survive.
    std::map<std::string, std::map<std::string, int>> names;
    for (const auto& [path, folder] : m_Folders) {
        auto kept = folder.Durable;
        // Drawn once for a folder: 0 keeps all its pending changes, 1 keeps each with an even
        // chance, 2 loses them all. It matters in the random modes, but the number is drawn in
        // every mode.
        const int keep = static_cast<int>(random() % 3);
        for (const auto& change : folder.Pending)
            if (mode == 0 || (mode > 1 && (keep == 0 || (keep == 1 && random() % 2 == 0))))
                FolderState::Apply(kept, change);
        names[path] = std::move(kept);
    }
    // Holds the content drawn for an inode, so that two names of one file get the same bytes. A
    // map keeps its elements in place, which the returned references rely on.
    std::map<int, std::string> cut;
    const auto content = [&](int inode) -> const std::string& {
        const Inode& file = m_Inodes[inode];
        if (mode == 0 || file.Data == file.Synced)
            return file.Data;
        if (mode == 1)
            return file.Synced;
        auto [made, fresh] = cut.try_emplace(inode);
        if (!fresh)
            return made->second;
        switch (random() % 3) {
        case 0: made->second = file.Synced; break;
        case 1: made->second = file.Data; break;
        default: {
            // Picks a block bound from 0 up to the size rounded down. For 10000 bytes the choice
            // is 0, 4096 or 8192.
            const std::size_t bound = (random() % (file.Data.size() / Block + 1)) * Block;
            made->second = file.Data.substr(0, bound);
            // Past the bound the synced bytes remain. With 10000 bytes written, 5000 synced and a
            // bound of 4096, the file gets 4096 new bytes and 904 old ones; with 1000 synced and a
            // bound of 8192, it gets 8192 new bytes.
            if (file.Synced.size() > bound)
                made->second += file.Synced.substr(std::min(bound, file.Synced.size()));
            made->second.resize(std::max(file.Synced.size(), bound));
        }
        }
        return made->second;
    };
    std::size_t identity = 0;
    Materialize("", names, content, out, identity);
    return identity;
}

// Walks down from the given folder by the names that survived. A folder whose own name was lost is
// not reached, so all below it is missing from the state, even files that were synced.
void Disk::Materialize(const std::string& folder, const std::map<std::string, std::map<std::string, int>>& names,
                       const std::function<const std::string&(int)>& content, const fs::path* out,
                       std::size_t& identity) const {
    const auto listed = names.find(folder);
    if (listed == names.end())
        return;
    for (const auto& [name, target] : listed->second) {
        std::string path = folder;
        if (!path.empty())
            path += '/';
        path += name;
        // The multiplication makes the order of entries count, and the maps list names in sorted
        // order, so equal trees give equal numbers.
        identity = identity * 1099511628211U ^ std::hash<std::string>{}(path);
        if (target == Folder) {
            if (out)
                fs::create_directories(*out / path);
            Materialize(path, names, content, out, identity);
            continue;
        }
        // Asked for even when nothing is written, because the content is part of the state's
        // identity.
        const std::string& bytes = content(target);
        identity = identity * 1099511628211U ^ std::hash<std::string>{}(bytes);
        if (out) {
            fs::create_directories((*out / path).parent_path());
            std::ofstream(*out / path, std::ios::binary)
                .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    }
}

// Takes names and contents as the running program saw them, synced or not. The records of all
// folders go side by side into one folder, without their paths.
void Disk::WriteKept(const fs::path& out) const {
    fs::create_directories(out);
    for (const auto& [path, folder] : m_Folders)
        for (const auto& [name, target] : folder.Now())
            if (target >= 0 && name.ends_with(".bik"))
                std::ofstream(out / name, std::ios::binary) << m_Inodes[target].Data;
}

// "name(arguments) = result", from a line of the trace or from its two halves.
bool ParseCall(const std::string& call, std::string& name, std::vector<std::string>& arguments, std::string& result) {
    // A call resumed after another thread's pads its result with blanks.
    const auto open = call.find('(');
    // The last equals sign is taken and the blanks before it are skipped, so that the closing
    // bracket is found in a padded line too. Lines without a bracket or a result, such as those
    // about a process ending, are refused.
    const auto assigned = call.rfind(" = ");
    const auto equals = assigned == std::string::npos ? assigned : call.find_last_not_of(' ', assigned);
    if (open == std::string::npos || equals == std::string::npos || equals < open || call[equals] != ')')
        return false;
    name = call.substr(0, open);
    result = call.substr(assigned + 3);
    if (result.starts_with('-') || result.starts_with('?'))
        return false; // it failed, and changed nothing
    arguments = SplitArguments(std::string_view(call).substr(open + 1, equals - open - 1));
    return true;
}

} // namespace

// Runs through the trace twice: first to list the moments and find those inside saves, then to
// draw states at every moment and write the ones chosen in between.
int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fputs("Usage: power-cut-states TRACE ROOT OUT COUNT [SEED]\n", stderr);
        return 2;
    }
    std::ifstream trace(argv[1]);
    Disk disk(fs::path(argv[2]).lexically_normal());
    const fs::path out = argv[3];
    const auto count = static_cast<std::size_t>(std::stoul(argv[4]));
    // The seed is 1 unless given, so the same trace and arguments draw the same states again.
    std::mt19937 random(argc > 5 ? std::stoul(argv[5]) : 1);

    // Each moment after a call that changed the disk, with whether a record was being saved then.
    struct Moment {
        bool InSave;
    };
    std::vector<Moment> moments;
    // Calls after with the index of each moment and stops when it returns false. Both passes must
    // number the moments alike, which holds because each starts from the same empty disk and
    // drawing a cut does not alter it.
    const auto replay = [&](const std::function<bool(std::size_t)>& after) {
        // Reading to the end leaves the stream failed, and seeking would not work on the second
        // pass without clearing that.
        trace.clear();
        trace.seekg(0);
        std::map<std::string, std::string> unfinished;
        std::string line, name, result;
        std::vector<std::string> arguments;
        std::size_t moment = 0;
        while (std::getline(trace, line)) {
            const auto space = line.find_first_of(' ');
            if (space == std::string::npos)
                continue;
            const std::string process = line.substr(0, space);
            std::string call = line.substr(line.find_first_not_of(' ', space));
            if (const auto cut = call.find(" <unfinished ...>"); cut != std::string::npos) {
                // Kept by process, as calls of several threads can be open at once. The halves are
                // joined when the call resumes, so its change takes effect where it returned, not
                // where it began.
                unfinished[process] = call.substr(0, cut);
                continue;
            }
            if (call.starts_with("<... ")) {
                const auto resumed = call.find(" resumed>");
                if (resumed == std::string::npos)
                    continue;
                // The 9 characters of the resumed mark are skipped: the first half fsync(5 and the
                // rest ) = 0 make one whole call.
                call = unfinished[process] + call.substr(resumed + 9);
                unfinished.erase(process);
            }
            if (!ParseCall(call, name, arguments, result))
                continue;
            disk.Call(name, arguments, result);
            if (disk.Touched() && !after(moment++))
                return;
        }
    };
    // Copied before the first pass changes the disk, and put back before the second.
    Disk fresh = disk;
    replay([&](std::size_t) {
        moments.push_back({disk.RecordRenamed()});
        return true;
    });
    // A save writes the records one after another, a few calls each: the moments near a record's renaming lie in it.
    std::vector<bool> renamed;
    // The marks are copied before they are widened. Reading them from the moments themselves would
    // let each newly marked moment mark the next, up to the end of the list.
    renamed.reserve(moments.size());
    for (const auto& moment : moments)
        renamed.push_back(moment.InSave);
    // Marks four moments on either side: a renaming at moment 10 marks 6 to 14. The test for index
    // > 4 keeps the unsigned subtraction from wrapping below zero.
    for (std::size_t index = 0; index < moments.size(); ++index)
        for (std::size_t near = index > 4 ? index - 4 : 0; near < std::min(moments.size(), index + 5); ++near)
            moments[index].InSave = moments[index].InSave || renamed[near];

    // Every state counted, and a sample written: three in four from inside a save of the records.
    std::vector<std::size_t> inSave, outside;
    for (std::size_t index = 0; index < moments.size(); ++index)
        (moments[index].InSave ? inSave : outside).push_back(index);
    std::map<std::size_t, int> chosen; // moment to the number of states to write there
    for (std::size_t made = 0; made < count && !moments.empty(); ++made) {
        // Draws from inside the saves three times in four when both lists have entries, and
        // otherwise from the one that has. The same moment can be drawn more than once.
        const auto& from = !inSave.empty() && (outside.empty() || random() % 4 != 0) ? inSave : outside;
        ++chosen[from[random() % from.size()]];
    }
    disk = fresh;
    std::unordered_set<std::size_t> states;
    std::size_t written = 0;
    fs::create_directories(out);
    std::ofstream list(out / "states");
    replay([&](std::size_t moment) {
        // Modes 2 and 3 are treated alike by Cut, so each moment gets the two fixed states and two
        // random ones. The set counts equal states once.
        for (int mode = 0; mode < 4; ++mode)
            states.insert(disk.Cut(random, mode, nullptr));
        for (int again = 0; again < (chosen.contains(moment) ? chosen[moment] : 0); ++again) {
            // The first state written at a moment has an even chance of holding just what was
            // synced; further ones are random, since that state would come out the same again.
            const int mode = again == 0 && random() % 2 ? 1 : 2 + static_cast<int>(random() % 2);
            const fs::path state = out / std::to_string(++written);
            const fs::path home = state / "home";
            disk.Cut(random, mode, &home);
            // A cut that left no names writes nothing, so the folder is made here to be there even
            // then.
            fs::create_directories(state / "home");
            disk.WriteKept(state / "kept");
            list << written << ' ' << moment << (moments[moment].InSave ? " in-save" : " between") << '\n';
        }
        return true;
    });
    std::cout << moments.size() << " moments, " << inSave.size() << " inside saves of the records; " << states.size()
              << " states found, " << written << " written\n";
    return 0;
}
