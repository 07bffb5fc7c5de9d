/*
 * Checks a name and an identity number on the device and sends them only when both pass. The view
 * writes its inputs into `name` and `id`, and the close message tests those fields again before
 * sending. Names are decoded to UTF-16 first, so that the length limit counts characters and not
 * bytes.
 */
#include "screens/activity/FangChenMiFrame.h"

#include "app/SysUtil.h"
#include "gui/UIUtil.h"
#include "online/HttpSender.h"

#include <optional>
#include <vector>

namespace {
// UTF-16 code units of UTF-8 text; none for text that is not UTF-8.
std::optional<std::vector<char16_t>> Utf16Units(const std::string& s) {
    std::vector<char16_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length; 0 marks a byte that cannot start a character.
        const int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // Testing the length here keeps the inner loop from reading past the end when the text
        // stops in mid-character.
        if (len == 0 || i + len > s.size()) return std::nullopt;
        // Keeps the payload bits of the lead byte; each following byte adds six more. The bytes E4
        // BD A0 give 4, 3D and 20, which combine to U+4F60.
        uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 0x2) return std::nullopt;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp >= 0x10000) {
            // A code point above U+FFFF becomes a surrogate pair: U+20000 gives D840 and DC00. It
            // counts as two units, and neither lies in the range IsNameValid accepts.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += static_cast<std::size_t>(len);
    }
    return out;
}

const char* const kNameToast = "请输入正确的姓名";
const char* const kIdToast = "请输入正确的身份证号码";
}  // namespace

FangChenMiFrame::FangChenMiFrame(int id) : GUIFrame(id) {
    isModal = true;
    // The newest frame takes the slot, even from one that is still alive, so the destructor clears
    // it only if it is still its own.
    Instance = this;
}

FangChenMiFrame::~FangChenMiFrame() {
    if (Instance == this) Instance = nullptr;
}

void FangChenMiFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash("CloseFangChenMiMsg"), Handler("CloseFangChenMiMsg", [this](GUIMsg&) {
                             if (IsActive()) CloseFangChenMiMsg();
                         }));
}

void FangChenMiFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (mgr)
        mgr->UnRegisterHandler(SysUtil::StringToHash("CloseFangChenMiMsg"),
                               Handler("CloseFangChenMiMsg", [](GUIMsg&) {}));
}

bool FangChenMiFrame::IsNameValid(const std::string& text) {
    const auto units = Utf16Units(text);
    if (!units || units->size() < 2 || units->size() > 4) return false;
    // One unsigned comparison covers both ends of the range. A character below U+4E00 wraps to a
    // large value: U+0041 becomes B241 and is refused.
    for (char16_t c : *units)
        if (static_cast<uint16_t>(c - 0x4E00) >= 0x51BC) return false;
    return true;
}

int32_t FangChenMiFrame::getValidateCode(const std::string& id) {
    static const int32_t kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int32_t sum = 0;
    // The characters are not tested here, so callers must pass digits. The weights add up to 100,
    // so seventeen digits give at most 900.
    for (std::size_t i = 0; i < 17 && i < id.size(); ++i) sum += (id[i] - '0') * kWeights[i];
    return sum;
}

bool FangChenMiFrame::IsIdValid(const std::string& text) {
    if (text.size() != 18) return false;
    // The digits are checked before the sum is taken, since other characters could make it
    // negative and the index below invalid.
    for (std::size_t i = 0; i < 17; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    static const char kCheck[] = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};
    // The remainder, 0 to 10, picks the expected last character. Seventeen ones sum to 100, and
    // 100 % 11 is 1, so the number must end in 0. Only a capital X matches.
    return text[17] == kCheck[getValidateCode(text) % 11];
}

void FangChenMiFrame::CloseFangChenMiMsg() {
    // Fields the view has not filled yet are empty and fail here, so nothing is sent before both
    // inputs were accepted.
    if (!IsNameValid(name)) {
        UIUtil::ShowToast(kNameToast);
        return;
    }
    if (!IsIdValid(id)) {
        UIUtil::ShowToast(kIdToast);
        return;
    }
    HttpSender::SendFangChenMiInfo(id, name);
}
