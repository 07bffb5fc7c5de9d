/*
 * Provides file access in two forms, one over POSIX calls and std::filesystem, the other over a
 * map from path to content. Atomic writes, moving a file aside and the default append are composed
 * from the virtual calls, so they work over either form. The current file system is held in a
 * runtime slot. A flushed write hands its request down to WriteAll through a thread-local pointer;
 * whoever takes it syncs before closing, and an untaken request ends in a separate Flush. Memory
 * paths are normalised before each lookup, since the map compares them as plain text.
 */
#include "engine/fs/FileSystem.h"

#include "engine/core/Runtime.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace stdfs = std::filesystem;

namespace {
// A fresh Installed already holds a disk file system and SetCurrent replaces null with one, so
// Current can dereference the pointer without a check.
struct Installed {
    std::shared_ptr<FileSystem> fs = std::make_shared<DiskFileSystem>();
};
std::shared_ptr<FileSystem>& CurrentPtr() { return runtime.Get<Installed>(Runtime::Slot::FileSystem).fs; }
std::string Normal(const std::string& p) {
    // Collapse "a//b" and trailing "/" so memory paths compare as disk paths do.
    std::string out;
    // "a//b/" becomes "a/b": the second slash is skipped here and the last one is popped below,
    // where the size test keeps a lone "/" as it is. "." and ".." are not resolved.
    for (char c : p) {
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}
}  // namespace

// Drawn from a running counter and not from the object's address, which a later file system could
// be given again.
FileSystem::FileSystem() { id_ = ++runtime.fileSystemIds; }

FileSystem& FileSystem::Current() { return *CurrentPtr(); }
std::shared_ptr<FileSystem> FileSystem::CurrentShared() { return CurrentPtr(); }
void FileSystem::SetCurrent(std::shared_ptr<FileSystem> fs) {
    CurrentPtr() = fs ? std::move(fs) : std::make_shared<DiskFileSystem>();
}

namespace {
// The path a WriteAllFlushed on this thread is writing, until its WriteAll takes it.
// Per thread: the save worker and the game thread write through the same disk.
thread_local const std::string* flushRequest = nullptr;
}  // namespace

bool FileSystem::TakeFlushRequest(const std::string& path) {
    // The path is compared as text, so a WriteAll to some other file made along the way does not
    // take the request. A wrapper that passes on another spelling of the path leaves it standing,
    // and WriteAllFlushed then uses Flush.
    if (!flushRequest || *flushRequest != path) return false;
    flushRequest = nullptr;
    return true;
}

bool FileSystem::WriteAllFlushed(const std::string& path, const std::string& data) {
    flushRequest = &path;
    const bool written = WriteAll(path, data);
    // Still there: no WriteAll along the way synced it (a memory file system, or a
    // subclass writing its own way), so it is flushed the ordinary way.
    const bool flushed = flushRequest == nullptr;
    // Cleared even when nobody took it: the pointer refers to the caller's string and would dangle
    // after the return.
    flushRequest = nullptr;
    return written && (flushed || Flush(path));
}

bool FileSystem::WriteAtomic(const std::string& path, const std::string& data, bool flush) {
    const std::string tmp = path + ".tmp";
    // Until the rename only the temporary file is touched, so a failed write costs nothing but
    // that file, which is removed in whatever state it was left.
    if (!(flush ? WriteAllFlushed(tmp, data) : WriteAll(tmp, data))) {
        Remove(tmp);
        return false;
    }
    // The temporary file lies in the same folder, so on disk the rename replaces the old file in
    // one step. When it fails the ".tmp" stays behind, and the next WriteAtomic to this path
    // writes over it.
    if (!Rename(tmp, path)) return false;  // the old file is still whole
    return true;
}

bool FileSystem::Append(const std::string& path, const std::string& data) {
    std::string text;
    // A file that exists but cannot be read must stop the append, because the WriteAll below would
    // replace its content with `data` alone. A missing file just leaves `text` empty.
    if (Exists(path) && !ReadAll(path, text)) return false;
    return WriteAll(path, text + data);
}

std::string FileSystem::MoveAside(const std::string& path) {
    const std::string aside = path + ".damaged";
    // The result is ignored because there is often no older damaged file to remove; the rename
    // decides whether the move worked.
    Remove(aside);
    return Rename(path, aside) ? aside : std::string();
}

std::string PathJoin(const std::string& a, const std::string& b) {
    // Joins with one slash at the seam: "a" and "b", "a/" and "b", or "a/" and "/b" all give
    // "a/b". An empty side returns the other unchanged, so no slash is added that would turn a
    // relative name into an absolute one.
    if (a.empty()) return b;
    if (b.empty()) return a;
    if (a.back() == '/') return b.front() == '/' ? a + b.substr(1) : a + b;
    return b.front() == '/' ? a + b : a + "/" + b;
}
std::string PathParent(const std::string& p) {
    // "a/b/" gives "a", "a" gives "" and "/a" gives "/". The parent of "/" is "/" itself, so a
    // loop that climbs upward has to test for it.
    auto n = Normal(p);
    auto pos = n.rfind('/');
    if (pos == std::string::npos) return "";
    if (pos == 0) return "/";
    return n.substr(0, pos);
}
std::string PathFileName(const std::string& p) {
    auto n = Normal(p);
    auto pos = n.rfind('/');
    return pos == std::string::npos ? n : n.substr(pos + 1);
}
bool IsPlainFileName(const std::string& name) {
    // Any ".." is refused wherever it stands, so a harmless-looking "a..b" fails too.
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    return true;
}

// ---- disk ----
bool DiskFileSystem::Exists(const std::string& path) const {
    std::error_code ec;
    // With the error code overload a failed lookup reads as false and does not throw. A folder is
    // not a regular file, so it gives false as well.
    return stdfs::is_regular_file(path, ec);
}
bool DiskFileSystem::DirectoryExists(const std::string& path) const {
    std::error_code ec;
    return stdfs::is_directory(path, ec);
}
bool DiskFileSystem::ReadAll(const std::string& path, std::string& out) const {
    // Sized from the file, read in one call (more only when the file grows meanwhile).
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // The open descriptor is checked, not the path, so the file examined is the one that gets
    // read. A folder can be opened read-only too, which is why the type is tested.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // One byte more than the size: a read that comes back short has met the end
    // of the file, so no further read is needed to see it. The buffer is the
    // caller's when it is large enough (a load reads into the same string each time).
    std::string data = std::move(out);
    const std::size_t want = static_cast<std::size_t>(st.st_size) + 1;
    // A fresh string spares the resize from copying old content that is about to be overwritten.
    if (data.capacity() < want) data = std::string();
    data.resize(want);
    std::size_t used = 0;
    for (;;) {
        // For a 10-byte file the buffer is 11: a read of 10 is short and ends the loop. If 11
        // bytes arrive the file has grown, so the buffer doubles to 22 and reading goes on.
        if (used == data.size()) data.resize(data.size() * 2);
        const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            // After a failed read the caller gets an empty string that keeps its buffer; when the
            // open fails `out` is left untouched.
            data.clear();
            out = std::move(data);
            return false;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
        if (used < data.size()) break;
    }
    ::close(fd);
    data.resize(used);
    out = std::move(data);
    return true;
}
int64_t DiskFileSystem::FileSize(const std::string& path) const {
    std::error_code ec;
    auto s = stdfs::file_size(path, ec);
    return ec ? -1 : static_cast<int64_t>(s);
}
namespace {
// Opens `path` with `flags`, writes all of `data` in as few calls as the kernel
// takes (saves are written often), syncs it with `flush`, and closes it.
bool WriteFile(const std::string& path, int flags, const std::string& data, bool flush) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    // A write may take fewer bytes than offered, so the loop continues from what was accepted.
    // Empty data skips it, and the file is still created or truncated by the open.
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (flush && ::fsync(fd) != 0) {
        ::close(fd);
        return false;
    }
    // Some file systems report a delayed write error only at close, so its result counts as part
    // of the write.
    return ::close(fd) == 0;
}
}  // namespace

bool DiskFileSystem::WriteAll(const std::string& path, const std::string& data) {
    // The request is taken before the file is opened. If the write then fails, WriteAllFlushed
    // returns false on that result and does not try a Flush.
    return WriteFile(path, O_TRUNC, data, TakeFlushRequest(path));
}
bool DiskFileSystem::Append(const std::string& path, const std::string& data) {
    // The kernel puts each write at the file's end, over nothing already there,
    // so a failed one leaves the earlier lines whole.
    return WriteFile(path, O_APPEND, data, false);
}
bool DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    stdfs::rename(from, to, ec);
    return !ec;
}
bool DiskFileSystem::Remove(const std::string& path) {
    std::error_code ec;
    // Removing a missing path is no error but returns false, so true means something was really
    // deleted.
    return stdfs::remove(path, ec) && !ec;
}
bool DiskFileSystem::RemoveDirectory(const std::string& path) {
    std::error_code ec;
    stdfs::remove_all(path, ec);
    return !ec;
}
bool DiskFileSystem::CreateDirectories(const std::string& path) {
    std::error_code ec;
    stdfs::create_directories(path, ec);
    // create_directories also returns false when the folder was already there, so its result is
    // ignored and the folder itself is checked.
    return !ec && stdfs::is_directory(path, ec);
}
bool DiskFileSystem::Copy(const std::string& from, const std::string& to) {
    std::error_code ec;
    stdfs::copy_file(from, to, stdfs::copy_options::overwrite_existing, ec);
    return !ec;
}
std::vector<std::string> DiskFileSystem::List(const std::string& dir) const {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be opened yields the end iterator and so an empty list. Directory order
    // is unspecified, hence the sort, which matches the ordered set used by the memory version.
    for (auto& e : stdfs::directory_iterator(dir, ec)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}
bool DiskFileSystem::Flush(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    // fsync works on the file and not just on what this descriptor wrote, so bytes written and
    // closed earlier are covered.
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// ---- memory ----
bool MemoryFileSystem::Exists(const std::string& path) const { return files_.count(Normal(path)) > 0; }
bool MemoryFileSystem::DirectoryExists(const std::string& path) const {
    auto n = Normal(path);
    // A folder exists when it was created or when some file lies below it. The slash in the prefix
    // keeps "ab/x" from counting as content of "a".
    if (dirs_.count(n)) return true;
    const std::string prefix = n + "/";
    for (auto& [k, _] : files_)
        if (k.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}
bool MemoryFileSystem::ReadAll(const std::string& path, std::string& out) const {
    auto it = files_.find(Normal(path));
    if (it == files_.end()) return false;
    out = it->second;
    return true;
}
int64_t MemoryFileSystem::FileSize(const std::string& path) const {
    auto it = files_.find(Normal(path));
    return it == files_.end() ? -1 : static_cast<int64_t>(it->second.size());
}
bool MemoryFileSystem::WriteAll(const std::string& path, const std::string& data) {
    auto n = Normal(path);
    // Counted before the faults are looked at, so failed writes are included.
    ++writeCount;
    if (!faults.failWritesContaining.empty() && n.find(faults.failWritesContaining) != std::string::npos) {
        // With a value of 2, the first two matching writes go through and the third fails. Writes
        // to other paths do not use up the count.
        if (faults.writesBeforeFailure > 0) {
            --faults.writesBeforeFailure;
        } else {
            // With 4, a failed write of ten bytes leaves the first four in place of the old
            // content; 0 leaves an empty file.
            if (faults.partialBytes >= 0)
                files_[n] =
                    data.substr(0, std::min<std::size_t>(data.size(), static_cast<std::size_t>(faults.partialBytes)));
            return false;
        }
    }
    auto parent = PathParent(n);
    // As on disk, a write does not create its folder. A bare relative name has no parent and needs
    // none.
    if (!parent.empty() && !DirectoryExists(parent)) return false;
    files_[n] = data;
    return true;
}
bool MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    if (faults.failRenames) return false;
    auto it = files_.find(Normal(from));
    if (it == files_.end()) return false;
    std::string data = std::move(it->second);
    // The entry is erased before the target is set, so renaming a file to its own path keeps it.
    // An existing target is replaced.
    files_.erase(it);
    files_[Normal(to)] = std::move(data);
    return true;
}
bool MemoryFileSystem::Remove(const std::string& path) {
    if (faults.failRemoves) return false;
    return files_.erase(Normal(path)) > 0;
}
bool MemoryFileSystem::RemoveDirectory(const std::string& path) {
    if (faults.failRemoves) return false;
    auto n = Normal(path);
    const std::string prefix = n + "/";
    // erase returns the following element, so the loops advance only when they keep one. Nothing
    // to remove still counts as success.
    for (auto it = files_.begin(); it != files_.end();)
        it = it->first.compare(0, prefix.size(), prefix) == 0 ? files_.erase(it) : std::next(it);
    for (auto it = dirs_.begin(); it != dirs_.end();)
        it = (*it == n || it->compare(0, prefix.size(), prefix) == 0) ? dirs_.erase(it) : std::next(it);
    return true;
}
bool MemoryFileSystem::CreateDirectories(const std::string& path) {
    auto n = Normal(path);
    // "a/b/c" records "a/b/c", "a/b" and "a". Without the "/" test an absolute path would never
    // end, since the parent of "/" is "/".
    while (!n.empty() && n != "/") {
        dirs_.insert(n);
        n = PathParent(n);
    }
    return true;
}
bool MemoryFileSystem::Copy(const std::string& from, const std::string& to) {
    if (faults.failCopies) return false;
    auto it = files_.find(Normal(from));
    if (it == files_.end()) return false;
    auto parent = PathParent(Normal(to));
    if (!parent.empty() && !DirectoryExists(parent)) return false;
    files_[Normal(to)] = it->second;
    return true;
}
std::vector<std::string> MemoryFileSystem::List(const std::string& dir) const {
    std::set<std::string> names;
    const std::string prefix = Normal(dir) + "/";
    auto take = [&](const std::string& p) {
        if (p.compare(0, prefix.size(), prefix) != 0) return;
        auto rest = p.substr(prefix.size());
        // Listing "a" turns "a/b/c.txt" into "b", and the set merges the repeats that come from
        // several files or from the folder's own entry.
        auto slash = rest.find('/');
        names.insert(slash == std::string::npos ? rest : rest.substr(0, slash));
    };
    for (auto& [k, _] : files_) take(k);
    for (auto& d : dirs_) take(d);
    return {names.begin(), names.end()};
}
bool MemoryFileSystem::Flush(const std::string& path) {
    // Every call is counted, including one for a missing file, which returns false.
    ++flushCount;
    return Exists(path);
}

}  // namespace engine
