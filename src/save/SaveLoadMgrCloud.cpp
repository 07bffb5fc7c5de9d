// Cloud save packing and the LZ4 helpers.
#include "save/SaveLoadMgr.h"

#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/DataSysUser.h"
#include "model/PBViewUser.h"
#include "save/SaveSerializer.h"

#include <lz4.h>
#include <openssl/evp.h>

#include <climits>

// Sizes the output before encoding: four characters for each started group of three bytes, so 5
// bytes give 4 * ((5 + 2) / 3) = 8. Input too long to encode gives "", the same result as empty
// input.
std::string SaveLoadMgr::ToBase64(const std::string& bytes) {
    // Keeps both the input length and the encoded length, at most 4 * (INT_MAX / 4), within the
    // int that OpenSSL takes and returns.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3)) return "";
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    // The encoder also writes a closing zero byte after the text; it lands on the string's own
    // terminator, so the buffer needs no extra room.
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// `bytes` is emptied first and filled only on success, so a refused text leaves it empty. Empty
// text counts as valid and gives no bytes.
bool SaveLoadMgr::FromBase64(const std::string& text, std::string& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) return false;
    if (text.empty()) return true;
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return false;
    // The block decoder counts the padding as zero bytes.
    std::size_t pad = 0;
    // "TQ==" decodes to n = 3 with two padding characters, leaving one byte. Reading the last two
    // characters is in range because empty text has already returned.
    if (text[text.size() - 1] == '=') ++pad;
    if (text[text.size() - 2] == '=') ++pad;
    out.resize(static_cast<std::size_t>(n) - pad);
    bytes = std::move(out);
    return true;
}

// Packs the records held in memory, not the slot's files as UploadUserSave does. All three must
// serialize before anything is sent, so a failure never sends a partial save.
void SaveLoadMgr::SaveOnCloud(const std::string& openId) {
    auto sys = UserSys();
    if (!sys) return;
    // A null record would go up as an empty save over the good copy in the cloud.
    if (!sys->viewUser || !sys->gameTimeSaved || !sys->existingPassengers) {
        const std::string error = "a record to upload is null";
        engine::Log::Error("SaveOnCloud: {}", error);
        RulesHooks::Dialogs().ShowToast("Exception: " + error);
        return;
    }
    std::string b1, b2, b3, error;
    if (!SaveSerializer::Serialize(sys->viewUser, b1, &error) ||
        !SaveSerializer::Serialize(sys->gameTimeSaved, b2, &error) ||
        !SaveSerializer::Serialize(sys->existingPassengers, b3, &error)) {
        engine::Log::Error("SaveOnCloud: {}", error);
        RulesHooks::Dialogs().ShowToast("Exception: " + error);
        return;
    }
    HttpSaveOnCloud(openId, ToBase64(b1), ToBase64(b2), ToBase64(b3));
}

void SaveLoadMgr::LoadCloudSave(const std::string& bin1, const std::string& bin2, const std::string& bin3) {
    // The texts come from the network: a reply beyond any real save is refused before it is decoded.
    for (const std::string* b : {&bin1, &bin2, &bin3})
        if (b->size() > kMaxCloudSaveText) {
            engine::Log::Error("LoadCloudSave: a part of {} bytes is beyond the limit", b->size());
            RulesHooks::Dialogs().ShowCommonDialog("加载异常: the cloud save is too large", nullptr);
            return;
        }
    // The preset reason serves the Base64 failures, since FromBase64 reports none. The chain below
    // decodes all three texts before it deserializes the first record, and stops at the first
    // failure.
    std::string d1, d2, d3, error = "not Base64 text";
    std::shared_ptr<PBViewUser> user;
    std::shared_ptr<GameTime> time;
    std::shared_ptr<PBPassengers> passengers;
    if (!FromBase64(bin1, d1) || !FromBase64(bin2, d2) || !FromBase64(bin3, d3) ||
        !SaveSerializer::Deserialize(d1, user, &error) || !SaveSerializer::Deserialize(d2, time, &error) ||
        !SaveSerializer::Deserialize(d3, passengers, &error)) {
        RulesHooks::Dialogs().ShowCommonDialog("加载异常: " + error, nullptr);
        return;
    }
    // The confirmation would install a null player record or time stamp.
    if (!user || !time || !user->myCompany) {
        error = !user ? "the cloud save holds no player record"
            : !time   ? "the cloud save holds no time record"
                      : "the cloud save holds no company";
        engine::Log::Error("LoadCloudSave: {}", error);
        RulesHooks::Dialogs().ShowCommonDialog("加载异常: " + error, nullptr);
        return;
    }
    // Reached only once all three parts are decoded and checked, so a refused download leaves this
    // setting alone.
    SetIntPref("V1.1.14b", 0);
    DownloadCloudSaveCompleted(std::move(user), std::move(time), std::move(passengers));
}

// Sends the slot's files byte for byte, without deserializing them. A missing or unreadable file
// ends the upload with no dialog.
void SaveLoadMgr::UploadUserSave(int32_t worldSaveSlot) {
    WritePendingSaves();  // the files as the game last asked for them
    auto& fs = engine::FileSystem::Current();
    const std::string root = GetLocalDataPath(true, true);
    if (root.empty()) return;  // refused user id, logged
    const std::string folder = root + "World" + std::to_string(worldSaveSlot) + "/";
    std::string bins[3];
    const char* files[3] = {"myData.sav", "myTime.sav", "passengers.sav"};
    for (int i = 0; i < 3; ++i) {
        std::string bytes;
        if (!fs.Exists(folder + files[i]) || !fs.ReadAll(folder + files[i], bytes)) return;
        bins[i] = ToBase64(bytes);
    }
    // Any encoded byte gives at least four characters, so this catches a file that exists but is
    // empty.
    if (bins[0].size() > 1 && bins[1].size() > 1 && bins[2].size() > 1) HttpSendSaveFile(bins[0], bins[1], bins[2]);
    else RulesHooks::Dialogs().ShowCommonDialog("myData is corrupted", nullptr);
}

// `maxLength` receives the worst-case compressed size, not the length of the input or of the
// result: 1000 bytes give 1000 + 1000 / 255 + 16 = 1019. It stays 0 when the input is refused as
// too large.
std::string SaveLoadMgr::LZ4Encode(const std::string& input, int32_t& maxLength) {
    engine::Log::Warning("***lz4 step1");
    maxLength = 0;
    if (input.size() > static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE)) return "";
    const int bound = LZ4_compressBound(static_cast<int>(input.size()));
    std::string out(static_cast<std::size_t>(bound), '\0');
    engine::Log::Warning("***lz4 step2");
    const int n = LZ4_compress_default(input.data(), out.data(), static_cast<int>(input.size()), bound);
    engine::Log::Warning("***lz4 step3");
    // Cuts the worst-case buffer down to the bytes written; LZ4 returns 0 when it fails, which
    // gives an empty string.
    out.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    maxLength = bound;
    engine::Log::Warning("***lz4 step4");
    return out;
}

// The result is `maxLength` bytes long whatever the decoded size, with zero bytes after the data.
// With the 1019 from the encoder, 1000 decoded bytes are followed by 19 zeros, so a caller that
// needs the exact length must keep it separately.
std::string SaveLoadMgr::LZ4Decode(const std::string& input, int32_t maxLength) {
    if (maxLength <= 0 || input.size() > static_cast<std::size_t>(INT_MAX)) return "";
    std::string out(static_cast<std::size_t>(maxLength), '\0');
    const int n = LZ4_decompress_safe(input.data(), out.data(), static_cast<int>(input.size()), maxLength);
    // Negative both for malformed input and for data that decodes to more than `maxLength` bytes.
    if (n < 0) {
        engine::Log::Error("LZ4Decode: the data is not an LZ4 block");
        return "";
    }
    // A buffer of `maxLength` bytes, as the caller asked; the decoded bytes lead it.
    return out;
}
