#pragma once
// Every file the game touches goes through a FileSystem, so tests can run on
// memory and inject the failures a phone's storage can have.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class FileSystem {
public:
    FileSystem();
    virtual ~FileSystem() = default;
    // Tells file systems apart for what callers remember about one (folders
    // already made), even when a new one takes the place of an old one.
    uint64_t Id() const { return id_; }

    virtual bool Exists(const std::string& path) const = 0;
    virtual bool DirectoryExists(const std::string& path) const = 0;
    virtual bool ReadAll(const std::string& path, std::string& out) const = 0;
    // Size in bytes, or -1 when the file is missing.
    virtual int64_t FileSize(const std::string& path) const = 0;
    // Plain write: replaces the file's content in place.
    virtual bool WriteAll(const std::string& path, const std::string& data) = 0;
    // Adds `data` at the end of the file, making it when missing. Here: the file
    // read and written whole; the disk appends without reading it (and without
    // its WriteAll).
    virtual bool Append(const std::string& path, const std::string& data);
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
    virtual bool RemoveDirectory(const std::string& path) = 0;  // recursive
    virtual bool CreateDirectories(const std::string& path) = 0;
    virtual bool Copy(const std::string& from, const std::string& to) = 0;
    // Names (not paths) of the files and folders directly inside a folder.
    virtual std::vector<std::string> List(const std::string& dir) const = 0;
    // Makes a written file durable (fsync); memory file systems count the calls.
    virtual bool Flush(const std::string& path) = 0;

    // WriteAll, then Flush. The disk syncs through the descriptor that wrote the
    // bytes instead of opening the file again, still inside the WriteAll a
    // subclass may have wrapped (its permissions, its notes), so every write
    // still passes through its WriteAll.
    bool WriteAllFlushed(const std::string& path, const std::string& data);

    // Writes to "<path>.tmp", optionally flushes it, then renames it over the
    // old file, so a failure at any point leaves the old file whole.
    bool WriteAtomic(const std::string& path, const std::string& data, bool flush);

    // Moves a damaged file (or a folder in a file's place) out of the way as
    // "<path>.damaged", over an older one, so a new file can take its place and the
    // bytes stay for a look. Returns the new name, or "" when it could not be moved;
    // the caller says in its own words what was damaged.
    std::string MoveAside(const std::string& path);

    // Whether another thread may use it while the game's goes on (the disk's: each call is the
    // kernel's own); a memory file system is the game thread's alone.
    virtual bool ThreadSafe() const { return false; }

    // The file system the game uses; a disk file system unless a test replaces it.
    static FileSystem& Current();
    // The same, shared: work handed to another thread keeps it alive.
    static std::shared_ptr<FileSystem> CurrentShared();
    static void SetCurrent(std::shared_ptr<FileSystem> fs);

protected:
    // For a WriteAll that can sync before it closes the file: true when the
    // write of `path` in progress on this thread was asked for by WriteAllFlushed.
    // The request is taken, so the flush is not made a second time.
    static bool TakeFlushRequest(const std::string& path);

private:
    uint64_t id_;
};

class DiskFileSystem : public FileSystem {
public:
    bool Exists(const std::string& path) const override;
    bool DirectoryExists(const std::string& path) const override;
    bool ReadAll(const std::string& path, std::string& out) const override;
    int64_t FileSize(const std::string& path) const override;
    bool WriteAll(const std::string& path, const std::string& data) override;
    bool Append(const std::string& path, const std::string& data) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool RemoveDirectory(const std::string& path) override;
    bool CreateDirectories(const std::string& path) override;
    bool Copy(const std::string& from, const std::string& to) override;
    std::vector<std::string> List(const std::string& dir) const override;
    bool Flush(const std::string& path) override;
    bool ThreadSafe() const override { return true; }
};

// Files in memory, with fault injection for the tests of saves and folder moves.
class MemoryFileSystem : public FileSystem {
public:
    bool Exists(const std::string& path) const override;
    bool DirectoryExists(const std::string& path) const override;
    bool ReadAll(const std::string& path, std::string& out) const override;
    int64_t FileSize(const std::string& path) const override;
    bool WriteAll(const std::string& path, const std::string& data) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool RemoveDirectory(const std::string& path) override;
    bool CreateDirectories(const std::string& path) override;
    bool Copy(const std::string& from, const std::string& to) override;
    std::vector<std::string> List(const std::string& dir) const override;
    bool Flush(const std::string& path) override;

    // Faults. A failing write leaves whatever partial content `partialBytes` says.
    struct Faults {
        // Writes to a path containing this text fail (empty: none).
        std::string failWritesContaining;
        // How many bytes a failed write leaves behind (-1: the file is untouched).
        int partialBytes = -1;
        // The next N writes succeed before failing starts (with failWritesContaining).
        int writesBeforeFailure = 0;
        // Renames fail: simulates a crash between writing a temporary file and renaming it.
        bool failRenames = false;
        bool failRemoves = false;
        bool failCopies = false;
    };
    Faults faults;
    int flushCount = 0;
    int writeCount = 0;

    const std::map<std::string, std::string>& Files() const { return files_; }

private:
    std::map<std::string, std::string> files_;
    std::set<std::string> dirs_;
};

// Path helpers on "/"-separated text.
std::string PathJoin(const std::string& a, const std::string& b);
std::string PathParent(const std::string& p);
std::string PathFileName(const std::string& p);
// True for a name that can only mean a file directly inside a folder: not
// empty, no separator, no "..", no drive or NUL. Names from a peer pass it
// before they are joined to a local folder.
bool IsPlainFileName(const std::string& name);

}  // namespace engine
