// The screens, the scene, the shared UI and the online services change the saved records only
// through the commands of the player data service: a file of theirs that assigns a field of a
// saved record (or binds one to a reference it could write through) fails here. The fields are
// read from the records' own `Fields` lists, so a new save field is watched from its first day.
#include "support/SourcePaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
namespace fs = std::filesystem;

// The cast is needed because isalnum is undefined for a negative char, which a byte outside ASCII
// can be.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Comments and the insides of string and character literals become spaces; line breaks stay,
// so positions still tell the line.
std::string Code(const std::string& text) {
    // Characters are overwritten in place and none is removed, so an index into the result is also
    // an index into the source text.
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const size_t end = out.find("*/", i + 2);
            // A comment that is never closed is blanked to the end of the text.
            const size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n') out[i] = ' ';
            // The loop stops one past the comment and the outer loop adds one more, so without
            // this step back the character after the comment would go unexamined.
            --i;
        } else if (out[i] == '"' || out[i] == '\'') {
            // The quotes themselves stay, so a blanked literal still reads as a literal within its
            // statement.
            const char q = out[i++];
            for (; i < out.size() && out[i] != q; ++i) {
                // Blanks the backslash and moves on to the escaped character, which the next line
                // blanks too. An escaped quote therefore does not end the literal.
                if (out[i] == '\\') out[i++] = ' ';
                if (i < out.size() && out[i] != '\n') out[i] = ' ';
            }
        }
    }
    return out;
}

// The saved fields: every `a("key", member)` of the `Fields` of the records the save files hold
// (the player's PB records with their day records, the walkers, the clock), and the service's
// members that hold them.
std::set<std::string, std::less<>> SavedFields(const fs::path& model) {
    // The std::less<> comparator lets WritesIn look up a string_view without building a string for
    // each access it meets.
    std::set<std::string, std::less<>> fields = {"viewUser", "existingPassengers", "gameTimeSaved"};
    for (const auto& e : fs::directory_iterator(model)) {
        const std::string name = e.path().filename().string();
        // rfind with position 0 can match only at the start, so this tests for the prefix.
        const bool record = name.rfind("PB", 0) == 0 || name == "GameTime.h" || name == "DailyInfo.h";
        if (e.path().extension() != ".h" || !record) continue;
        const std::string text = testpaths::ReadText(e.path());
        // The scan starts at the first Fields and runs to the end of the file, so further records
        // declared below it are read as well.
        const size_t body = text.find("void Fields(");
        if (body == std::string::npos) continue;
        for (size_t at = text.find("a(\"", body); at != std::string::npos; at = text.find("a(\"", at + 1)) {
            const size_t comma = text.find(',', at);
            // When no comma was found, this search starts at npos and gives npos too, and the
            // check below ends the scan.
            const size_t close = text.find(')', comma);
            if (comma == std::string::npos || close == std::string::npos) break;
            std::string member = text.substr(comma + 1, close - comma - 1);
            // Strips spaces and other punctuation around the member: for a("cash", cash) the text
            // between comma and bracket is " cash", which becomes "cash".
            member.erase(std::remove_if(member.begin(), member.end(), [](char c) { return !IsWordChar(c); }),
                         member.end());
            if (!member.empty()) fields.insert(member);
        }
    }
    return fields;
}

// Returns s.size() when only white space is left, so callers must test the bound before they read
// s at the result.
size_t SkipSpace(const std::string& s, size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

// The position may equal s.size(), where nothing matches; beyond that, compare throws. An operator
// cut off by the end of the text does not match either.
bool StartsWithAny(const std::string& s, size_t i, std::initializer_list<const char*> ops) {
    for (const char* op : ops)
        if (s.compare(i, std::char_traits<char>::length(op), op) == 0) return true;
    return false;
}

// The statement around position `i`: from the last `;`, `{` or `}` before it to the next `;`.
std::pair<size_t, size_t> StatementAt(const std::string& s, size_t i) {
    // An if without braces stays part of the statement it guards, which is why some entries in
    // OwnTypes begin with one.
    size_t from = s.find_last_of(";{}", i);
    from = from == std::string::npos ? 0 : from + 1;
    size_t to = s.find(';', i);
    return {from, to == std::string::npos ? s.size() : to};
}

// Also folds each inner run of white space, line breaks included, into one space. A statement
// wrapped over several lines therefore equals its one-line entry in OwnTypes. A space is written
// only when another character follows, so none is left at the end.
std::string Trim(std::string s) {
    std::string out;
    bool space = false;
    for (char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// Does the member access that ends at `end` (its field name spans [start, end)) write?
bool Writes(const std::string& s, size_t accessStart, size_t end) {
    size_t i = SkipSpace(s, end);
    // Skips any number of subscripts, so that u->board[2] = 1 is judged by the = after the
    // bracket. The depth count keeps an inner pair, as in board[a[0]], from ending the subscript
    // early.
    while (i < s.size() && s[i] == '[') {  // an element of the field
        int depth = 0;
        for (; i < s.size(); ++i) {
            if (s[i] == '[') ++depth;
            if (s[i] == ']' && --depth == 0) break;
        }
        i = SkipSpace(s, i + 1);
    }
    // The comparisons <=, >= and != are absent from this list, so they count as reads.
    if (StartsWithAny(s, i, {"+=", "-=", "*=", "/=", "%=", "|=", "&=", "^=", "<<=", ">>=", "++", "--"})) return true;
    // A second = makes it a comparison, as in u->cash == 1, which is a read.
    if (i < s.size() && s[i] == '=' && (i + 1 >= s.size() || s[i + 1] != '=')) return true;
    // Handles a method called on the field itself. A deeper field, as in x->a.b = 1, is not
    // followed here, because WritesIn meets b as an access of its own.
    if (StartsWithAny(s, i, {".", "->"})) {
        size_t m = SkipSpace(s, i + (s[i] == '.' ? 1 : 2));
        size_t e = m;
        while (e < s.size() && IsWordChar(s[e])) ++e;
        // Matched by name alone, since the scan knows no types. A container method that changes
        // its contents has to be added here before calls to it are noticed.
        static const std::set<std::string> kChanging = {"push_back", "emplace_back", "insert", "erase",    "clear",
                                                        "Clear",     "Add",          "Remove", "RemoveAt", "Set",
                                                        "Insert",    "resize",       "Resize", "swap"};
        // The bracket after the name is required, so a member that merely shares one of these
        // names is not taken for a call.
        if (kChanging.count(s.substr(m, e - m)) && SkipSpace(s, e) < s.size() && s[SkipSpace(s, e)] == '(') return true;
    }
    // ++x->field: walk back over the access chain.
    size_t b = accessStart;
    // A minus belongs to the chain only when > follows it. In --c.cash the walk therefore stops at
    // c, and the two characters before it are the decrement looked for below.
    while (b > 0 &&
           (IsWordChar(s[b - 1]) || s[b - 1] == '.' || s[b - 1] == '*' ||
            (s[b - 1] == '>' && b > 1 && s[b - 2] == '-') || (s[b - 1] == '-' && b < s.size() && s[b] == '>')))
        --b;
    while (b > 0 && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    if (b >= 2 && (s.compare(b - 2, 2, "++") == 0 || s.compare(b - 2, 2, "--") == 0)) return true;
    // &x->field outside a const statement: a pointer to write through.
    if (b >= 1 && s[b - 1] == '&' && (b < 2 || s[b - 2] != '&')) {
        // The character before was checked so that a logical && is not taken for an address. Of
        // the test's own snippets, return &v.cash counts as a write, and const int32_t* p =
        // &v.cash does not.
        const auto [from, to] = StatementAt(s, accessStart);
        if (s.substr(from, to - from).find("const") == std::string::npos) return true;
    }
    // T& x = ...field;  binds a reference the statement's next lines could write through.
    if (i < s.size() && s[i] == ';') {
        // Only a field that ends its statement can be what the reference binds to here. In auto& b
        // = k ? u->board : w->board; the first access is followed by a colon and passes, and the
        // second is reported.
        const auto [from, to] = StatementAt(s, accessStart);
        const std::string st = s.substr(from, to - from);
        const size_t eq = st.find('=');
        if (eq != std::string::npos && eq + 1 < st.size() && st[eq + 1] != '=') {
            const std::string left = st.substr(0, eq);
            const size_t amp = left.find('&');
            // The & must stand to the left of the first =, so x = u->cash, which copies the value,
            // is a read. A && there is excluded.
            const bool reference = amp != std::string::npos && left.find("&&") == std::string::npos;
            const bool isConst = left.find("const") != std::string::npos;
            if (reference && !isConst) return true;
        }
    }
    return false;
}

// The file is relative to the source root with forward slashes and the statement has its white
// space folded. Together they form the key looked up in OwnTypes. The line serves the message
// alone, so moving an excepted statement does not break its exception.
struct Write {
    std::string file;
    int line;
    std::string statement;
};

// Looks for accesses through a dot or an arrow, takes the name that follows and asks Writes about
// it when the name is a saved field. Types are unknown here, so a view's own member with the same
// name is found too and has to be excepted in OwnTypes.
std::vector<Write> WritesIn(const fs::path& root, const std::set<std::string, std::less<>>& fields) {
    std::vector<Write> found;
    // The iterator throws when a folder does not exist, so a renamed layer fails the test instead
    // of going unscanned.
    for (const char* layer : {"src/screens", "src/scene", "src/gui", "src/online"}) {
        for (const auto& e : fs::recursive_directory_iterator(root / layer)) {
            const auto ext = e.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string s = Code(testpaths::ReadText(e.path()));
            for (size_t i = 0; i < s.size(); ++i) {
                size_t name;
                if (s[i] == '.') name = i + 1;
                else if (s.compare(i, 2, "->") == 0) name = i + 2;
                else continue;
                name = SkipSpace(s, name);
                size_t end = name;
                while (end < s.size() && IsWordChar(s[end])) ++end;
                // No name follows, as after the first dot of an ellipsis.
                if (end == name) continue;
                // The name is looked up first, so the longer scan in Writes runs for saved names
                // only.
                if (!fields.count(std::string_view(s).substr(name, end - name)) || !Writes(s, i, end)) continue;
                const auto [from, to] = StatementAt(s, i);
                const std::string rel = fs::relative(e.path(), root).generic_string();
                // The line breaks before the access give a count from zero, hence the added one.
                found.push_back({rel, static_cast<int>(std::count(s.begin(), s.begin() + i, '\n')) + 1,
                                 Trim(s.substr(from, to - from))});
            }
        }
    }
    return found;
}

// Members of the views' own types that share a name with a saved field, by file and statement.
const std::set<std::pair<std::string, std::string>>& OwnTypes() {
    // A statement must match exactly, in the form Code and Trim leave it: the inside of a string
    // literal appears here as a single space. An entry holds for its own file only, and editing
    // the statement in the source means editing it here too.
    static const std::set<std::pair<std::string, std::string>> kOwn = {
        {"src/screens/activity/EventEntranceFrame.cpp", R"(entry.level = level)"},
        {"src/screens/activity/Commersial1Frame.cpp", R"(t->id = r.id)"},
        {"src/screens/activity/Commersial1Frame.cpp", R"(t->count = r.count)"},
        {"src/screens/activity/Commersial1Frame.cpp", R"(t->name = r.name)"},
        {"src/screens/activity/MailFrame.cpp", R"(mail->status = 2)"},
        {"src/screens/activity/NBLoginRewardItem.cpp", R"(entry.level = 1)"},
        {"src/screens/activity/NBLoginRewardItem.cpp", R"(entry.type = 19)"},
        {"src/screens/activity/NBLoginRewardItem.cpp", R"(entry.name = Text(person->name))"},
        {"src/screens/activity/NBLoginRewardItem.cpp", R"(entry.count = 1)"},
        {"src/screens/activity/NBLoginRewardItem.cpp", R"(entry.type = rewardItemId)"},
        {"src/screens/activity/NBLoginRewardItem.cpp", R"(entry.count = rewardCount)"},
        {"src/screens/activity/FangChenMiWrapper.cpp",
         R"(if (FangChenMiFrame::IsNameValid(input->value())) FangChenMiFrame::Instance->name = input->value())"},
        {"src/screens/activity/FangChenMiWrapper.cpp",
         R"(if (FangChenMiFrame::IsIdValid(input->value())) FangChenMiFrame::Instance->id = input->value())"},
        {"src/screens/map/DoRiVazuTile.cpp", R"(info.type = p.GetInt(" ", info.type))"},
        {"src/screens/map/pairMatchMgr.cpp", R"(info.id = j + firstId[i])"},
        {"src/screens/map/DoRiVazuMgr.cpp",
         R"(for (auto& tree : sr_trees) if (engine::SpriteRenderer* r = tree.Get()) r->sprite = picture->name)"},
        {"src/screens/operations/ReliefMesh.cpp", R"(mesh->name = name)"},
        {"src/screens/main/ShopFrame.cpp", R"(++boughtThisRun->cash)"},
        {"src/scene/ToiletObj.cpp",
         R"(if (const auto* v = item.Member(" ")) c.gender = static_cast<int32_t>(v->number))"},
        {"src/gui/UIUtilEffects.cpp", R"(entry.type = type)"},
        {"src/gui/UIUtilEffects.cpp", R"(entry.name = StringResMgr::Current().GetMutiText(" "))"},
        {"src/gui/UIUtilEffects.cpp", R"(entry.count = count)"},
        {"src/gui/ScrollScreenMsg.cpp", R"(this->type = type)"},
        {"src/gui/guide/AccwizHintDrawer.cpp", R"(copy.name = kDarkMask)"},
        {"src/online/HttpHandlerUncalled.cpp", R"(s.mana = IntOf(Member(Member(c, " "), " ")))"},
        {"src/online/HttpHandlerMail.cpp", R"(mail->status = Value<int32_t>(m, " ", 0))"},
        {"src/online/IAPMgr.cpp", R"(p->id = r.id)"},
        {"src/online/IAPMgr.cpp", R"(p->productId = r.productId)"},
        {"src/online/HttpReply.cpp", R"(r.status = request.responseCode())"},
    };
    return kOwn;
}
}  // namespace

TEST(ViewWrites, NoScreenSceneGuiOrOnlineFileAssignsASavedRecordField) {
    const fs::path root(AIRLINE_SOURCE_TREE);
    const auto fields = SavedFields(root / "src/model");
    // The watch list itself: a few fields of each record, so a broken reading fails loudly.
    for (const char* f : {"cash", "tigerMachineTickets", "passengerCount", "posX", "bGranted", "pilot2", "viewUser"})
        EXPECT_TRUE(fields.count(f)) << f;
    std::vector<std::string> bad;
    // Both parts of the key must match, so an excepted statement that turns up in another file is
    // still reported.
    for (const Write& w : WritesIn(root, fields))
        if (!OwnTypes().count({w.file, w.statement}))
            bad.push_back(w.file + ":" + std::to_string(w.line) + ": " + w.statement);
    // The streamed message is evaluated only when the expectation fails, so the list is not built
    // on a pass.
    EXPECT_TRUE(bad.empty()) << "saved records written outside the model's commands:\n"
                             << [&] {
                                    std::string all;
                                    for (const auto& b : bad) all += "  " + b + "\n";
                                    return all;
                                }();
}

// Repeats the lookup of WritesIn on short snippets, so a change to Writes or Code that misses a
// form of write, or reports a read, shows up here by its snippet.
TEST(ViewWrites, TheScanSeesEachFormOfWrite) {
    const std::set<std::string, std::less<>> fields = {"cash", "board", "viewUser"};
    struct Case {
        const char* code;
        bool writes;
    } cases[] = {
        {"u->cash = 1;", true},
        {"u.cash += 1;", true},
        {"++u->cash;", true},
        {"--c.cash;", true},
        {"u->cash++;", true},
        {"u->board[2] = 1;", true},
        {"u->board.Add(1);", true},
        {"u->board.Set(1, true);", true},
        {"int32_t& c = u->cash;", true},
        {"PBViewUser& v = *user->viewUser;", true},
        {"auto& b = k ? u->board : w->board;", true},
        {"return &v.cash;", true},
        {"const int32_t* p = &v.cash;", false},
        {"const PBViewUser& v = *user->viewUser;", false},
        {"const auto& b = u->board;", false},
        {"if (u->cash == 1) x = 2;", false},
        {"x = u->cash;", false},
        {"f(u->cash >= 3, u->board.Count());", false},
        {"s = \"u->cash = 1\"; // u->cash = 2", false},
    };
    for (const Case& c : cases) {
        // Blanking comes first, as in WritesIn; the last case depends on it, because its
        // assignments stand inside a string and a comment.
        const std::string s = Code(c.code);
        bool any = false;
        for (size_t i = 0; i < s.size(); ++i) {
            // npos marks a position where no member access starts.
            size_t name = s[i] == '.' ? i + 1 : s.compare(i, 2, "->") == 0 ? i + 2 : std::string::npos;
            if (name == std::string::npos) continue;
            size_t end = name;
            while (end < s.size() && IsWordChar(s[end])) ++end;
            // One writing access is enough for the snippet, as in the conditional case, where just
            // the second of two accesses counts.
            if (fields.count(std::string_view(s).substr(name, end - name)) && Writes(s, i, end)) any = true;
        }
        EXPECT_EQ(any, c.writes) << c.code;
    }
}
