#pragma once
// The one table of display texts, looked up by key in the current language.
#include <cstdint>
#include <string>

#include "design/DesignInUse.h"
#include "design/StringLanguage.h"
#include "design/StringUnit.h"

#include <unordered_map>
#include <vector>

class StringResMgr {
public:
    // Text keys to texts; enumerates in the order the rows were added.
    class Table {
    public:
        bool ContainsKey(const std::string& key) const { return index_.count(key) != 0; }
        const StringUnit* Find(const std::string& key) const {
            auto it = index_.find(key);
            return it == index_.end() ? nullptr : &entries_[it->second].second;
        }
        bool TryAdd(const std::string& key, StringUnit unit) {
            auto [it, added] = index_.emplace(key, entries_.size());
            if (added) entries_.emplace_back(key, std::move(unit));
            return added;
        }
        void Clear() {
            entries_.clear();
            index_.clear();
        }
        int Count() const { return static_cast<int>(entries_.size()); }
        auto begin() const { return entries_.begin(); }
        auto end() const { return entries_.end(); }

    private:
        std::vector<std::pair<std::string, StringUnit>> entries_;
        std::unordered_map<std::string, std::size_t> index_;
    };

    // English, until the application passes the device's language and the stored setting.
    StringResMgr();
    // systemLanguage: the device's language ("Japanese", "Korean", "Thai", "Vietnamese",
    // "ChineseSimplified", "ChineseTraditional", "Chinese", "English", ...);
    // storedLanguage: the stored setting "language" (0 when absent).
    StringResMgr(const std::string& systemLanguage, int32_t storedLanguage);
    ~StringResMgr();
    StringResMgr(const StringResMgr&) = delete;
    StringResMgr& operator=(const StringResMgr&) = delete;

    static int32_t ChooseLanguage(const std::string& systemLanguage, int32_t storedLanguage);

    // Fills the table from "Json/localization", read for the game region
    // (Game.gameRegion, which the game sets to 1 at start).
    void InitStringConfByJson(int32_t gameRegion = 1);
    std::string GetMutiText(const std::string& id) const;
    std::string GetAllText() const;
    bool IsTier3Market() const { return true; }

    int32_t CurrentLanguage() const { return currentLanguage; }
    void CurrentLanguage(int32_t lang) { currentLanguage = lang; }

    // The table the derived texts of design records read: the most recently
    // constructed one that is still alive (an empty table when none is).
    static StringResMgr& Current();

    Table stringSS;
    int32_t currentLanguage = StringLanguage::lang_English;
    // Font assets handed over at start-up; nothing reads them here.
    std::string mainFont;
    std::string thaiFont;

private:
    friend class DesignInUse;
    DesignInUse::Place<StringResMgr> inUse_{*this};
};
