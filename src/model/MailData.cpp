/*
 * Turns the server's mail strings into texts and rewards, and picks and orders them for display.
 * ParseTexts fills a dictionary with either seven language entries or a single entry under key 0,
 * and Pick relies on that count to know how to look a text up.
 */
#include "model/MailData.h"

#include "design/StringLanguage.h"
#include "design/StringResMgr.h"

#include <nlohmann/json.hpp>

namespace {
std::string Pick(const engine::Dict<int32_t, engine::Text>& texts) {
    if (texts.Count() > 1) {
        const auto* mine = texts.Find(StringResMgr::Current().CurrentLanguage());
        // An empty text in the player's language falls through to English, which may itself be
        // empty.
        if (mine && !mine->IsNullOrEmpty()) return mine->str();
        const auto* en = texts.Find(StringLanguage::lang_English);
        return en && !en->IsNull() ? en->str() : std::string();
    }
    const auto* any = texts.Find(0);
    return any && !any->IsNull() ? any->str() : std::string();
}
}  // namespace

std::string MailData::Title() const { return Pick(title); }
std::string MailData::Content() const { return Pick(contetnt); }

int MailData::Compare(const MailData& a, const MailData& b) {
    if (a.hasRead != b.hasRead) return a.hasRead ? 1 : -1;
    if (a.timeCreated.Ticks() == b.timeCreated.Ticks()) return 0;
    return a.timeCreated.Ticks() > b.timeCreated.Ticks() ? -1 : 1;
}

engine::Dict<int32_t, engine::Text> MailData::ParseTexts(const std::string& text) {
    auto out = engine::Dict<int32_t, engine::Text>::Empty();
    // With exceptions off, malformed JSON comes back as a value that is not an object, so it ends
    // up as plain text below.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object()) {
        static const std::pair<const char*, int32_t> kLangs[] = {
            {"en", StringLanguage::lang_English}, {"zh", StringLanguage::lang_CnZh}, {"tw", StringLanguage::lang_CnTw},
            {"kr", StringLanguage::lang_kr},      {"jp", StringLanguage::lang_jp},   {"th", StringLanguage::lang_th},
            {"vn", StringLanguage::lang_vn}};
        for (const auto& [key, lang] : kLangs) {
            auto it = j.find(key);
            // A missing language still gets an empty entry, so the count stays above one for Pick.
            out.Set(lang, it != j.end() && it->is_string() ? engine::Text(it->get<std::string>()) : engine::Text(""));
        }
        return out;
    }
    out.Set(0, engine::Text(text));
    return out;
}

engine::List<std::shared_ptr<Reward>> MailData::ParseAttachments(const std::string& text) {
    auto out = engine::List<std::shared_ptr<Reward>>::Empty();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(start, end - start);
        // Moves on before any skip below, or a bad piece would repeat forever. After the last
        // piece start passes the size and ends the loop: "coin:5" has size 6 and leaves start at
        // 7.
        start = end + 1;
        auto colon = piece.find(':');
        if (colon == std::string::npos) continue;
        std::string name = piece.substr(0, colon);
        int32_t count = 0;
        try {
            // Throws when there is no leading number or it overflows, which drops this piece only.
            count = std::stoi(piece.substr(colon + 1));
        } catch (...) { continue; }
        int32_t type = name == "diamond" ? 3 : name == "coin" ? 2 : name == "vip" ? 98 : name == "noAd" ? 99 : 0;
        if (type == 0 || count <= 0) continue;
        auto r = Reward::New();
        r->rewardType = type;
        r->rewardCount = count;
        out.Add(r);
    }
    return out;
}
