/*
 * Holds the display texts and returns the one for a key in the current language. The constructor
 * settles the language and joins DesignInUse, through which Current finds the object in use, and
 * the destructor leaves it again. The table starts empty, and InitStringConfByJson loads it.
 * Changing the language needs no reload, since each row carries the texts of all seven languages.
 */
#include "design/StringResMgr.h"

#include "design/JsonLoader.h"
#include "engine/core/Log.h"

StringResMgr::StringResMgr() : StringResMgr("English", 0) {}

StringResMgr::StringResMgr(const std::string& systemLanguage, int32_t storedLanguage)
    : currentLanguage(ChooseLanguage(systemLanguage, storedLanguage)) {
    // Done in the body, when the language and the table are already built.
    DesignInUse::Join(inUse_);
}

StringResMgr::~StringResMgr() { DesignInUse::Leave(inUse_); }

StringResMgr& StringResMgr::Current() { return DesignInUse::Texts(); }

int32_t StringResMgr::ChooseLanguage(const std::string& systemLanguage, int32_t storedLanguage) {
    // English stays in place for a name that no test below matches. "Thai" with a stored 0 gives
    // 6, and "Thai" with a stored 5 gives 5.
    int32_t lang = StringLanguage::lang_English;
    if (systemLanguage == "Japanese") lang = StringLanguage::lang_jp;
    else if (systemLanguage == "Korean") lang = StringLanguage::lang_kr;
    else if (systemLanguage == "Thai") lang = StringLanguage::lang_th;
    else if (systemLanguage == "Vietnamese") lang = StringLanguage::lang_vn;
    else if (systemLanguage == "ChineseSimplified") lang = StringLanguage::lang_CnZh;
    else if (systemLanguage == "ChineseTraditional") lang = StringLanguage::lang_CnTw;
    // Any positive stored value wins unchecked; an unknown id reads the English texts.
    if (storedLanguage > 0) lang = storedLanguage;
    return lang;
}

void StringResMgr::InitStringConfByJson(int32_t gameRegion) { JsonLoader(gameRegion).loadLocalization(stringSS); }

std::string StringResMgr::GetMutiText(const std::string& id) const {
    const StringUnit* u = stringSS.Find(id);
    if (!u) {
#ifndef NDEBUG
        engine::Log::Info("string res not found : {}", id);
#endif
        // A missing key gives a visible message holding the key, so callers can't detect it by
        // testing for an empty string.
        return "Text :  " + id + "  do not exist";
    }
    // The numbers are the StringLanguage ids. A text that is empty in the chosen language is
    // returned empty, with no fallback to English.
    switch (currentLanguage) {
        case 2: return u->zh;
        case 3: return u->tw;
        case 4: return u->kr;
        case 5: return u->jp;
        case 6: return u->th;
        case 7: return u->vn;
        default: return u->en;
    }
}

std::string StringResMgr::GetAllText() const {
    std::string all;
    // Texts are joined in the order the rows were added, with nothing between them.
    for (const auto& [key, u] : stringSS) {
        if (currentLanguage == StringLanguage::lang_CnZh) all += u.zh;
        else if (currentLanguage == StringLanguage::lang_CnTw) all += u.tw;
        else all += u.en;
    }
    return all;
}
