/*
 * Finds the bundles to fetch by comparing the digests of a local and a server list, and records
 * what has arrived. Both lists must be filled before ComputeNeedDownLoadBundles builds
 * needDownloadBundles. SaveChecksumToDisk then merges the entries of that list flagged
 * isDownloaded into the local list and rewrites its file. Computing again clears the flags, so a
 * save has to come before it.
 */
#include "assets/BundleChecksumData.h"

#include "assets/BundleChecksumMgr.h"

#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"

#include <charconv>

namespace {
// The pointer goes into the vector and holds only until the list grows or is replaced.
ChecksumData* Find(BundleChecksumData::ChecksumList& l, const std::string& name) {
    for (auto& [n, d] : l)
        if (n == name) return &d;
    return nullptr;
}

std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n\v\f";
    const auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// Accepts no blanks or plus sign, hence the trimming before it is called; a value too big for
// int32_t fails too.
bool ToInt(const std::string& s, int32_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Empty pieces are kept, so "a==1" gives three pieces and empty text gives one.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const auto at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}
}  // namespace

// Looks in the server list only; null when that list does not name the bundle.
const ChecksumData* BundleChecksumData::GetChecksum(const std::string& bundleName) const {
    for (auto& [n, d] : serverChecksumDic)
        if (n == bundleName) return &d;
    return nullptr;
}

BundleChecksumData::ChecksumList BundleChecksumData::ParseChecksum(const std::vector<std::string>* lines) {
    ChecksumList out;
    if (!lines) return out;
    for (const auto& line : *lines) {
        auto f = Split(line, '=');
        if (f.size() != 4) continue;
        bool empty = false;
        for (auto& x : f) empty = empty || x.empty();
        if (empty) continue;
        // This also removes the "\r" that a Windows line end leaves on the last field, which ToInt
        // would refuse.
        for (auto& x : f) x = Trim(x);
        int32_t big = 0, small = 0;
        // Versions that are not decimal numbers make the line unusable.
        if (!ToInt(f[2], big) || !ToInt(f[3], small)) {
            engine::Log::Warning("checksum line with bad versions skipped: {}", line);
            continue;
        }
        // A bundle named twice: the last line wins.
        if (ChecksumData* d = Find(out, f[0])) *d = ChecksumData(f[1], big, small);
        else out.emplace_back(f[0], ChecksumData(f[1], big, small));
    }
    return out;
}

BundleChecksumData::ChecksumList BundleChecksumData::ParseChecksum(const std::string& text) {
    // A final line break leaves one empty last line, which is dropped for not having four fields.
    auto lines = Split(text, '\n');
    return ParseChecksum(&lines);
}

void BundleChecksumData::SetServerChecksumDic(const std::string& text) { serverChecksumDic = ParseChecksum(text); }

void BundleChecksumData::LoadLocalChecksum() {
    auto& fs = engine::FileSystem::Current();
    const std::string path = BundleChecksumMgr::LocalChecksumPath() + checksumFileName;
    std::string text;
    // A list that cannot be read is started as an empty file.
    if (!fs.ReadAll(path, text)) fs.WriteAll(path, "");
    localChecksumDic = ParseChecksum(text);
}

const std::vector<BundleElement>& BundleChecksumData::ComputeNeedDownLoadBundles() {
    needDownloadBundles.clear();
    for (auto& [name, server] : serverChecksumDic) {
        ChecksumData* local = Find(localChecksumDic, name);
        // Only the digest decides: equal digests with different versions fetch nothing. A bundle
        // missing from the local list is fetched, and one that only the local list names is left
        // alone.
        if (local && local->md5 == server.md5) continue;
        // The name becomes a file of the local bundle folder: a server's list cannot point outside it.
        if (!engine::IsPlainFileName(name)) {
            engine::Log::Warning("checksum entry not fetched, its name cannot be a bundle file: {}", name);
            continue;
        }
        needDownloadBundles.emplace_back(name);
    }
    return needDownloadBundles;
}

bool BundleChecksumData::SaveChecksumToDisk() {
    for (const auto& e : needDownloadBundles) {
        // A bundle that did not arrive keeps its old local entry, so the next comparison asks for
        // it again.
        if (!e.isDownloaded) continue;
        const ChecksumData* server = GetChecksum(e.bundleName);
        // The server list may have been replaced since the comparison and no longer name this
        // bundle.
        if (!server) continue;
        if (ChecksumData* local = Find(localChecksumDic, e.bundleName)) *local = *server;
        else localChecksumDic.emplace_back(e.bundleName, *server);
    }
    std::string text;
    for (auto& [n, d] : localChecksumDic)
        text += n + "=" + d.md5 + "=" + std::to_string(d.bigVersion) + "=" + std::to_string(d.smallVersion) + "\n";
    const std::string path = BundleChecksumMgr::LocalChecksumPath() + checksumFileName;
    // After a failed write the merged entries remain in memory, so a later call can write them.
    if (!engine::FileSystem::Current().WriteAll(path, text)) {
        engine::Log::Error("cannot write the checksum list {}", path);
        return false;
    }
    engine::Log::Info("Save Checksum To Disk --- name: {}", checksumFileName);
    return true;
}
