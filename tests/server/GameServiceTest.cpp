/*
 * Calls the game service's actions as a client would and checks the replies, the HTTP status and
 * what later calls then read back. Most tests share a fixture that holds one client and a session
 * logged in before the test body, and many build a second client with small limits on the same
 * clock. The store tests use a database file instead, with a second SQLite connection to seed
 * balances, plant failures or inspect rows. Case tables usually run against one account in order,
 * so a row often depends on what the rows before it left behind.
 */
#include "ServerTestClient.h"
#include "server/ServerDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

using nlohmann::json;
using protocol::FormFields;

namespace {
class GameServiceTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so each test can rely on a working
    // client and a session id of 32 characters.
    void SetUp() override {
        ASSERT_TRUE(c.ok);
        sid = c.Login();
        ASSERT_EQ(sid.size(), 32u);
    }
    ServerTestClient c;
    // The session of the default login. A further c.Login() opens another session of the same
    // account, while c.Login with a different id reaches another account.
    std::string sid;
};

// A service on a database file, with a second connection that sets up what no
// action can (balances) or makes the store fail in chosen places.
struct FileStore {
    std::filesystem::path dir;
    // Null when the second connection could not be opened; Sql then returns false, so an
    // ASSERT_TRUE around it stops the test.
    sqlite3* side = nullptr;
    std::unique_ptr<ServerTestClient> client;

    // The process id in the folder name keeps test processes running at the same time apart, and
    // the name keeps the stores within one process apart. The folder is removed first, so a
    // database left under the same name cannot supply old accounts.
    explicit FileStore(const std::string& name) {
        dir = std::filesystem::temp_directory_path() / ("airline-server-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto clock = std::make_shared<std::atomic<int64_t>>(1700000000000);
        ServerConfig cfg = ServerTestClient::Config(clock);
        cfg.dbPath = (dir / "server.db").string();
        // The service opens the file before the second connection does, so the tables that the
        // tests' SQL refers to already exist when Sql runs.
        client = std::make_unique<ServerTestClient>(cfg);
        if (sqlite3_open(cfg.dbPath.c_str(), &side) != SQLITE_OK) side = nullptr;
    }
    ~FileStore() {
        // The service lets go of the database first, then the second connection closes, and only
        // then is the folder deleted. Removing it earlier would pull the files from under open
        // connections.
        client.reset();
        if (side) sqlite3_close(side);
        std::filesystem::remove_all(dir);
    }
    bool Sql(const char* sql) { return side && sqlite3_exec(side, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
};

// Gives a reply's top-level keys in sorted order, so a whole-vector comparison catches both a
// missing and an extra key. A value that is not an object gives an empty list.
std::vector<std::string> Keys(const json& j) {
    std::vector<std::string> k;
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it) k.push_back(it.key());
    std::sort(k.begin(), k.end());
    return k;
}
}  // namespace

TEST_F(GameServiceTest, EveryLiveActionAnswersWithItsReplyKeys) {
    struct Case {
        const char* action;
        FormFields fields;
        // Must be written in alphabetical order, because it is compared with the sorted result of
        // Keys.
        std::vector<std::string> keys;
    };
    const std::string s = sid;
    // The rows run in order on one account. Mail 1 has to be read and its rewards taken before
    // delUserMail removes it, and getChunk finds g-1 only because saveChunk stored it just before.
    // The two coin actions send zeros, which a new account can pay; a payment of 1 would be
    // refused.
    const Case cases[] = {
        {"getVersion", {{"channel", "0"}}, {"code", "force", "version"}},
        {"tryLogin",
         {{"channel", "0"}, {"platformUid", "u2"}, {"platformType", "1"}, {"os", "1"}},
         {"accountId", "accountIdLong", "code", "sessionId"}},
        {"getUnixTime", {{"sessionId", s}}, {"code", "time"}},
        {"getEcpm", {{"sessionId", s}, {"os", "android"}}, {"code", "data"}},
        {"getAdTime", {{"sessionId", s}, {"os", "ios"}}, {"code", "data"}},
        {"getMailsByGame", {{"sessionId", s}, {"channel", "0"}}, {"code", "mails"}},
        {"getCommersial", {{"sessionId", s}}, {"activeActivityData", "code", "ticketsData"}},
        {"useTickets", {{"sessionId", s}, {"count", "1"}, {"type", "t1"}}, {"code", "ticketsData"}},
        {"addTickets",
         {{"sessionId", s}, {"count", "30"}, {"type", "p2"}, {"productId", "7019"}},
         {"code", "ticketsData"}},
        {"diamond2Money", {{"sessionId", s}, {"diamondCount", "0"}, {"debt", "0"}}, {"code", "coinData"}},
        {"useMoneyAndDiamond", {{"sessionId", s}, {"diamond", "0"}, {"money", "0"}}, {"code", "coinData"}},
        {"readUserMail", {{"sessionId", s}, {"mailId", "1"}}, {"code"}},
        {"getMailRewards", {{"sessionId", s}, {"mailId", "1"}}, {"code"}},
        {"delUserMail", {{"sessionId", s}, {"mailId", "1"}}, {"code"}},
        {"useCode", {{"sessionId", s}, {"code", "WELCOME100"}}, {"code", "diamond"}},
        {"check18",
         {{"sessionId", s}, {"id", "11010519491231002X"}, {"name", "\xE5\xBC\xA0\xE4\xB8\x89"}},
         {"code", "result"}},
        {"saveChunk",
         {{"bin1", "AQID"}, {"bin2", "BA=="}, {"bin3", ""}, {"openId", "g-1"}, {"sessionId", s}},
         {"code"}},
        {"getChunk", {{"openId", "g-1"}, {"sessionId", s}}, {"bin1", "bin2", "bin3", "code"}},
        {"commitData", {{"bin1", "AQID"}, {"bin2", "BA=="}, {"bin3", "BQ=="}, {"sessionId", s}}, {"code", "time"}},
    };
    for (const auto& k : cases) {
        const json r = c.Call(k.action, k.fields);
        // lastStatus is the HTTP status and code is a field of the reply body. They can differ, as
        // with an expired session, so both are checked.
        EXPECT_EQ(c.lastStatus, 200) << k.action;
        // A reply without a code reads as 0 here and fails the comparison, with the whole reply
        // printed.
        EXPECT_EQ(r.value("code", 0), 200) << k.action << " " << r.dump();
        EXPECT_EQ(Keys(r), k.keys) << k.action << " " << r.dump();
    }
    // getDefinition is the one unsigned form.
    const json d = c.Call("getDefinition", {{"sessionId", sid}}, false);
    EXPECT_EQ(d.value("code", 0), 200);
    EXPECT_EQ(d.value("definition", ""), "Zz9-Definitn!");
}

TEST_F(GameServiceTest, ReplyValuesHaveTheTypesTheGameReads) {
    // The reply counts seconds while the service's clock counts milliseconds, so 1700000000000 on
    // the clock is answered as 1700000000.
    EXPECT_EQ(c.Call("getUnixTime", {{"sessionId", sid}})["time"], 1700000000);
    const json v = c.Call("getVersion", {{"channel", "3"}});
    EXPECT_EQ(v["version"], "1.0.0");
    EXPECT_EQ(v["force"], false);

    // This is the identity behind the fixture's session: the charId check at the end compares a
    // mail listed through sid with the account id of this login, and holds only if both are one
    // account.
    const json login =
        c.Call("tryLogin", {{"channel", "0"}, {"platformUid", "device-1"}, {"platformType", "0"}, {"os", "1"}});
    EXPECT_TRUE(login["accountIdLong"].is_string());
    EXPECT_NE(login["sessionId"], sid) << "every login opens a new session";
    EXPECT_EQ(
        login["accountIdLong"],
        c.Call("tryLogin",
               {{"channel", "0"}, {"platformUid", "device-1"}, {"platformType", "0"}, {"os", "1"}})["accountIdLong"])
        << "the same identity is the same account";

    const json cm = c.Call("getCommersial", {{"sessionId", sid}});
    EXPECT_TRUE(cm["activeActivityData"]["t1"]["from"].is_string());
    EXPECT_TRUE(cm["activeActivityData"]["t2"]["now"].is_number_integer());
    // Keys sorts, so the counters are listed by name here, whatever order the reply has them in.
    EXPECT_EQ(Keys(cm["ticketsData"]), (std::vector<std::string>{"p1", "p2", "q1", "q2", "r1", "r2", "t1", "t2"}));

    const json ecpm = c.Call("getEcpm", {{"sessionId", sid}, {"os", "android"}});
    EXPECT_EQ(ecpm["data"].size(), 23u);
    EXPECT_TRUE(ecpm["data"]["VN"].is_number());
    EXPECT_TRUE(c.Call("getAdTime", {{"sessionId", sid}, {"os", "android"}})["data"]["MA"].is_number_integer());

    const json mails = c.Call("getMailsByGame", {{"sessionId", sid}, {"channel", "0"}})["mails"];
    // An ASSERT, because the checks below index the first mail, and indexing past the end of a
    // const JSON array is undefined.
    ASSERT_EQ(mails.size(), 1u);
    for (const char* k : {"title", "content", "charId", "minVersion", "attachments"})
        EXPECT_TRUE(mails[0][k].is_string()) << k;
    for (const char* k : {"id", "status", "fromTime", "endTime", "readState"})
        EXPECT_TRUE(mails[0][k].is_number_integer()) << k;
    EXPECT_EQ(mails[0]["charId"], login["accountIdLong"]);
}

TEST_F(GameServiceTest, RefusesBadMissingOrTamperedSignatures) {
    const FormFields f = {{"sessionId", sid}, {"mailId", "1"}};
    // Built before any request is sent and used again after the refusals, so the same action and
    // fields then succeed with a valid signature.
    std::string good = ServerTestClient::Body(f);

    struct Case {
        const char* what;
        std::string body;
    };
    FormFields wrongSalt = f;
    // The fields are untouched and only the salt differs, so this row fails on the signature value
    // alone.
    wrongSalt.push_back({"signv", protocol::FormSigner::Sign(f, "othersaltxyz")});
    FormFields tampered = f;
    tampered.push_back({"signv", protocol::FormSigner::Sign(f, ServerTestClient::kSalt)});
    // The signature was computed while mailId was still 1. Changing the value to 2 afterwards
    // leaves a signature that is well formed but belongs to other content.
    tampered[1].value = "2";
    const Case cases[] = {
        {"unsigned", protocol::FormBody::Encode(f)},
        {"wrong salt", protocol::FormBody::Encode(wrongSalt)},
        {"tampered", protocol::FormBody::Encode(tampered)},
        {"empty", ""},
        {"garbage", "%zz"},
    };
    for (const auto& k : cases) {
        // Raw sends the body as it stands. Call would sign the fields itself and so could not
        // deliver these broken forms.
        const json r = c.Raw("readUserMail", k.body);
        // A refused signature shows in the HTTP status itself, whereas an expired session is
        // answered with HTTP 200 and a code of 404 in the body.
        EXPECT_GE(c.lastStatus, 400) << k.what;
        EXPECT_NE(r.value("code", 0), 200) << k.what;
    }
    // Nothing was marked read by the refused requests.
    EXPECT_EQ(c.Call("getMailsByGame", {{"sessionId", sid}, {"channel", "0"}})["mails"][0]["readState"], 0);
    c.Raw("readUserMail", good);
    EXPECT_EQ(c.lastStatus, 200);
    EXPECT_EQ(c.Call("getMailsByGame", {{"sessionId", sid}, {"channel", "0"}})["mails"][0]["readState"], 1);
    // An unsigned login is refused too; getDefinition alone goes unsigned.
    c.Call("tryLogin", {{"channel", "0"}, {"platformUid", "x"}, {"platformType", "0"}, {"os", "1"}}, false);
    EXPECT_EQ(c.lastStatus, 403);
}

TEST_F(GameServiceTest, SessionExpiresAfterItsLifetimeUnused) {
    const FormFields t = {{"sessionId", sid}};
    *c.now += 59 * 60 * 1000;
    // Without the extension by this call the next one would fail: it comes 118 minutes after the
    // login but only 59 minutes after this use.
    EXPECT_EQ(c.Call("getUnixTime", t)["code"], 200) << "within the lifetime; this use extends it";
    *c.now += 59 * 60 * 1000;
    EXPECT_EQ(c.Call("getUnixTime", t)["code"], 200);
    *c.now += 60 * 60 * 1000;
    // Exactly 60 minutes have passed since the last use, and that already counts as expired, while
    // 59 minutes did not.
    const json r = c.Call("getUnixTime", t);
    EXPECT_EQ(c.lastStatus, 200);
    EXPECT_EQ(r["code"], 404);
    // The refused call just before must not have revived the session, so another action is refused
    // as well.
    EXPECT_EQ(c.Call("getMailsByGame", {{"sessionId", sid}, {"channel", "0"}})["code"], 404);
    EXPECT_EQ(c.Call("getUnixTime", {{"sessionId", ""}})["code"], 404) << "no session before the first login";
    // This id has the 32 characters of a real session id, so it is refused for being unknown and
    // not for its shape.
    EXPECT_EQ(c.Call("getUnixTime", {{"sessionId", "0123456789abcdef0123456789abcdef"}})["code"], 404);
    EXPECT_EQ(c.Call("getUnixTime", {{"sessionId", c.Login()}})["code"], 200) << "a new login works again";
}

TEST_F(GameServiceTest, RefusesOversizedRequestsAndFields) {
    // Shares the fixture's clock but is a client and service of its own, so these small limits do
    // not touch c.
    ServerConfig small = ServerTestClient::Config(c.now);
    small.maxRequestBytes = 2000;
    small.maxTextFieldBytes = 100;
    small.maxSaveFieldBytes = 1000;
    small.maxFields = 6;
    ServerTestClient s(small);
    ASSERT_TRUE(s.ok);
    struct Case {
        const char* what;
        FormFields fields;
        int status;
    };
    // Each row crosses one limit. 101 exceeds 100 for a text field and 1001 exceeds 1000 for a
    // save field. Three fields of 900 each fit singly but make 2700, over the 2000 of the whole
    // body, and seven fields exceed six. The last row puts a field at exactly 1000, which is still
    // accepted.
    const Case cases[] = {
        {"text field", {{"openId", std::string(101, 'a')}}, 413},
        {"save field", {{"bin1", std::string(1001, 'A')}, {"bin2", ""}, {"bin3", ""}, {"openId", "o"}}, 413},
        {"whole body",
         {{"bin1", std::string(900, 'A')},
          {"bin2", std::string(900, 'A')},
          {"bin3", std::string(900, 'A')},
          {"openId", "o"}},
         413},
        {"field count", {{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"e", ""}, {"f", ""}, {"openId", "o"}}, 413},
        {"duplicate", {{"openId", "o"}, {"openId", "p"}}, 400},
        {"fits", {{"bin1", std::string(1000, 'A')}, {"bin2", ""}, {"bin3", ""}, {"openId", "o"}}, 200},
    };
    for (const auto& k : cases) {
        s.Call("saveChunk", k.fields);
        // No row carries a session, which saveChunk answers with a code of 404 in the body. Only
        // the HTTP status is compared, so the 200 of the last row says that the request passed the
        // size and form checks, not that anything was stored.
        EXPECT_EQ(s.lastStatus, k.status) << k.what;
    }
    // An unknown action is a 404 both in the body and as the HTTP status, unlike an expired
    // session.
    EXPECT_EQ(s.Raw("noSuchAction", ServerTestClient::Body({}))["code"], 404);
    EXPECT_EQ(s.lastStatus, 404);
}

TEST_F(GameServiceTest, SqlTextInFieldsIsStoredAsData) {
    // Used both as a stored value and as the open id, so the text passes through the insert and
    // the lookup. Were it pasted into a statement, its quote would end the literal and the rest
    // would run as SQL.
    const std::string evil = "x'); DROP TABLE cloud_saves; --\" OR 1=1";
    EXPECT_EQ(c.Call("saveChunk",
                     {{"bin1", evil}, {"bin2", "';--"}, {"bin3", "%27"}, {"openId", evil}, {"sessionId", sid}})["code"],
              200);
    const json back = c.Call("getChunk", {{"openId", evil}, {"sessionId", sid}});
    EXPECT_EQ(back["bin1"], evil);
    EXPECT_EQ(back["bin2"], "';--");
    EXPECT_EQ(back["bin3"], "%27");
    // Pasted into a query, this id would make the condition true for every row and return the save
    // above. Bound as data it matches nothing, and 500 is the code for no stored save.
    EXPECT_EQ(c.Call("getChunk", {{"openId", "x' OR '1'='1"}, {"sessionId", sid}})["code"], 500)
        << "no match by injection";

    // A login whose id is SQL gets its own account, and every other account survives.
    const std::string other = c.Login("' OR platformUid LIKE '%");
    ASSERT_FALSE(other.empty());
    // The first session still answers, so the login with SQL in its id neither replaced nor
    // removed the account behind it.
    EXPECT_EQ(c.Call("getUnixTime", {{"sessionId", sid}})["code"], 200);
    EXPECT_EQ(c.Call("useCode", {{"sessionId", sid}, {"code", "' OR '1'='1"}})["code"], 500);
}

TEST_F(GameServiceTest, CloudSaveRoundTripsAndTheLastUploadWins) {
    const std::string big(200000, 'Q');
    auto save = [&](const std::string& b1, const std::string& b2, const std::string& b3, const std::string& openId) {
        return c.Call("saveChunk", {{"bin1", b1}, {"bin2", b2}, {"bin3", b3}, {"openId", openId}, {"sessionId", sid}});
    };
    EXPECT_EQ(c.Call("getChunk", {{"openId", "google-7"}, {"sessionId", sid}})["code"], 500) << "nothing stored yet";
    EXPECT_EQ(save("old", "old", "old", "google-7")["code"], 200);
    // The characters + / = are special in a form: an unescaped + decodes to a space. They survive
    // only if the client encodes and the server decodes them. Each of the three texts differs from
    // the first upload, so a part left over from it would show.
    EXPECT_EQ(save(big + "+/=", "", "AA==", "google-7")["code"], 200);
    const json r = c.Call("getChunk", {{"openId", "google-7"}, {"sessionId", sid}});
    EXPECT_EQ(r["code"], 200);
    EXPECT_EQ(r["bin1"], big + "+/=");
    EXPECT_EQ(r["bin2"], "") << "empty texts come back as they are";
    EXPECT_EQ(r["bin3"], "AA==");
    // An empty save text is allowed but an empty open id is not, since it is the key the save is
    // stored under.
    EXPECT_EQ(save("a", "b", "c", "")["code"], 400);
}

// Knowing an identity is not enough to read or overwrite its cloud save.
TEST_F(GameServiceTest, CloudSaveBelongsToOneAccount) {
    const FormFields save = {{"bin1", "1"}, {"bin2", "2"}, {"bin3", "3"}, {"openId", "g-9"}};
    // Takes the form by value and returns the extended copy, so one base form can be sent under
    // several sessions.
    auto with = [](FormFields f, const std::string& session) {
        f.push_back({"sessionId", session});
        return f;
    };
    ASSERT_EQ(c.Call("saveChunk", with(save, sid))["code"], 200) << "the first to store owns an unbound identity";
    const std::string other = c.Login("device-other");
    // The channel login "g-5" followed by its channel number owns "g-5" before anyone stores under it.
    const std::string google = c.Call(
        "tryLogin", {{"channel", "0"}, {"platformUid", "g-51"}, {"platformType", "1"}, {"os", "1"}})["sessionId"];
    ASSERT_FALSE(google.empty());
    struct Case {
        const char* what;
        const char* action;
        FormFields fields;
        int code;
    };
    // Order matters from the first g-51 row on. The channel account stores g-51, then the
    // fixture's account stores g-5 and gets it although g-51 begins with it. After that each
    // account is refused the other's id, so ownership follows who stored under the exact id.
    const Case cases[] = {
        {"no session", "getChunk", {{"openId", "g-9"}}, 404},
        {"no session", "saveChunk", save, 404},
        {"expired or unknown session", "getChunk", {{"openId", "g-9"}, {"sessionId", "nope"}}, 404},
        {"another account reads", "getChunk", {{"openId", "g-9"}, {"sessionId", other}}, 403},
        {"another account overwrites", "saveChunk", with(save, other), 403},
        {"the owner reads", "getChunk", {{"openId", "g-9"}, {"sessionId", sid}}, 200},
        {"the channel login's own identity, stored first", "saveChunk",
         with({{"bin1", "x"}, {"bin2", "x"}, {"bin3", "x"}, {"openId", "g-51"}}, google), 200},
        {"an identity that merely looks like a channel login's", "saveChunk",
         with({{"bin1", "x"}, {"bin2", "x"}, {"bin3", "x"}, {"openId", "g-5"}}, sid), 200},
        {"is the account's that stored it", "saveChunk",
         with({{"bin1", "y"}, {"bin2", "y"}, {"bin3", "y"}, {"openId", "g-5"}}, google), 403},
        {"and the channel login's is its own", "saveChunk",
         with({{"bin1", "y"}, {"bin2", "y"}, {"bin3", "y"}, {"openId", "g-51"}}, sid), 403},
    };
    for (const auto& k : cases) EXPECT_EQ(c.Call(k.action, k.fields)["code"], k.code) << k.what;
    EXPECT_EQ(c.Call("getChunk", {{"openId", "g-9"}, {"sessionId", sid}})["bin1"], "1")
        << "the refused upload changed nothing";
    // A second device of the same account restores.
    const std::string secondDevice = c.Login();
    // A new session of the same account may read the save, so ownership is tied to the account and
    // not to the session that uploaded it.
    EXPECT_EQ(c.Call("getChunk", {{"openId", "g-9"}, {"sessionId", secondDevice}})["code"], 200);
}

// A device id or a channel id names an account; only its credential claims it. An
// account made without one (by an older game) takes the first one a login brings.
TEST_F(GameServiceTest, LoginNeedsTheAccountsCredential) {
    const std::string mine(64, 'a'), theirs(64, 'b');
    auto login = [&](const std::string& uid, const std::string& credential, const std::string& type = "0") {
        FormFields f = {{"channel", "0"}, {"platformUid", uid}, {"platformType", type}, {"os", "1"}};
        // An empty credential leaves the field out of the form altogether, which is how a login
        // without one is expressed in the rows below.
        if (!credential.empty()) f.push_back({"credential", credential});
        return c.Call("tryLogin", f);
    };
    const json first = login("dev-A", mine);
    ASSERT_EQ(first["code"], 200);
    struct Case {
        const char* what;
        std::string uid, credential;
        int code;
    };
    // The rows build on each other. dev-A was created with a credential just above, so it needs
    // that one at once. device-1 was created by the fixture's login without one, so the first
    // credential brought to it sticks and the next, different one is refused. A malformed
    // credential gets 400, a wrong or missing one 403.
    const Case cases[] = {
        {"the same credential", "dev-A", mine, 200},
        {"no credential", "dev-A", "", 403},
        {"another credential", "dev-A", theirs, 403},
        {"too short to be one", "dev-A", "abc", 400},
        {"an account made without one is claimed by the first", "device-1", theirs, 200},
        {"which then holds it", "device-1", mine, 403},
        {"and needs it", "device-1", "", 403},
        {"the claimer comes back", "device-1", theirs, 200},
    };
    for (const auto& k : cases) {
        const json r = login(k.uid, k.credential);
        EXPECT_EQ(r["code"], k.code) << k.what << " " << r.dump();
        if (k.code == 403) { EXPECT_FALSE(r.contains("sessionId")) << k.what; }
    }
    // After all the refusals the right credential still leads to the same account, so none of the
    // failed logins replaced it.
    EXPECT_EQ(login("dev-A", mine)["accountIdLong"], first["accountIdLong"]);
    // The store keeps a digest, never the credential itself.
    FileStore store("credential");
    ASSERT_TRUE(store.client->ok);
    FormFields f = {{"channel", "0"}, {"platformUid", "d"}, {"platformType", "0"}, {"os", "1"}, {"credential", mine}};
    ASSERT_EQ(store.client->Call("tryLogin", f)["code"], 200);
    sqlite3_stmt* q = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(store.side, "SELECT credential FROM accounts", -1, &q, nullptr), SQLITE_OK);
    // Only one login was made on this store, so the first row is enough and the query needs no
    // condition.
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    // The text belongs to the statement and is gone once it is finalized, so it is copied into a
    // string first.
    const std::string kept = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    sqlite3_finalize(q);
    EXPECT_EQ(kept.size(), 64u);
    // The stored text is as long as the credential that was sent, so the length alone could not
    // tell them apart; this comparison does.
    EXPECT_NE(kept, mine);
}

// A cloud save is the account's that stored it: a login made later under the same
// identity (a channel login with the guest's id) can neither read, overwrite nor empty it.
TEST_F(GameServiceTest, ALaterLoginUnderAnIdentityTakesNoSaveStoredUnderIt) {
    auto with = [](FormFields f, const std::string& session) {
        f.push_back({"sessionId", session});
        return f;
    };
    auto save = [](const std::string& text, const std::string& openId) {
        return FormFields{{"bin1", text}, {"bin2", "2"}, {"bin3", "3"}, {"openId", openId}};
    };
    ASSERT_EQ(c.Call("saveChunk", with(save("guest", "device-1"), sid))["code"], 200);
    // Each type makes an account of its own under the same platformUid, so the guest's save is
    // tried by three different accounts.
    for (const char* type : {"1", "2", "5"}) {
        const std::string taker =
            c.Call("tryLogin",
                   {{"channel", "0"}, {"platformUid", "device-1"}, {"platformType", type}, {"os", "1"}})["sessionId"];
        ASSERT_FALSE(taker.empty()) << "a channel login under the guest's id makes its own account";
        struct Case {
            const char* what;
            const char* action;
            FormFields fields;
        };
        // Rebuilt for each type, because the forms carry the session of the current taker.
        const Case cases[] = {
            {"reads", "getChunk", with({{"openId", "device-1"}}, taker)},
            {"overwrites", "saveChunk", with(save("taken", "device-1"), taker)},
            {"empties", "saveChunk", with({{"bin1", ""}, {"bin2", ""}, {"bin3", ""}, {"openId", "device-1"}}, taker)},
        };
        for (const auto& k : cases) {
            const json r = c.Call(k.action, k.fields);
            EXPECT_EQ(r["code"], 403) << "platformType " << type << " " << k.what << " " << r.dump();
            // A refusal must not carry any of the stored texts along with its code.
            EXPECT_FALSE(r.contains("bin1")) << k.what;
        }
    }
    const json mine = c.Call("getChunk", {{"openId", "device-1"}, {"sessionId", sid}});
    EXPECT_EQ(mine["code"], 200);
    EXPECT_EQ(mine["bin1"], "guest") << "the guest still reads its own save";
    EXPECT_EQ(c.Call("saveChunk", with(save("guest 2", "device-1"), sid))["code"], 200) << "and replaces it";

    // An older store's binding of an identity that holds no save yet still serves its account.
    FileStore store("squat");
    ASSERT_TRUE(store.client->ok);
    const std::string guest = store.client->Login("guest-dev");
    // The guest's login was the first on this fresh store, so its account has number 1. The row is
    // written through the second connection because it binds an id without a save, whereas
    // saveChunk would store both.
    ASSERT_TRUE(store.Sql("INSERT INTO cloud_owners(openId, account) VALUES('g-8', 1)"));
    const std::string channel = store.client->Call(
        "tryLogin", {{"channel", "0"}, {"platformUid", "g-81"}, {"platformType", "1"}, {"os", "1"}})["sessionId"];
    // Nothing is stored under g-8 yet, so only the binding can refuse this upload. The channel
    // account tries first, before the guest's own save could protect the id.
    EXPECT_EQ(store.client->Call("saveChunk", with(save("y", "g-8"), channel))["code"], 403);
    EXPECT_EQ(store.client->Call("saveChunk", with(save("x", "g-8"), guest))["code"], 200);
    EXPECT_EQ(store.client->Call("getChunk", {{"openId", "g-8"}, {"sessionId", guest}})["bin1"], "x");
    EXPECT_EQ(store.client->Call("getChunk", {{"openId", "g-8"}, {"sessionId", channel}})["code"], 403);
}

// The game that started its server in its own data folder proves it with the server's
// secret: its login takes back an account whose credential file it lost. Nothing else does.
TEST_F(GameServiceTest, TheFoldersOwnGameTakesBackAnAccountWhoseCredentialItLost) {
    const std::string proof(64, 'p'), lost(64, 'a'), fresh(64, 'b'), other(64, 'c');
    ServerConfig embedded = ServerTestClient::Config(c.now);
    // Only this server is given a proof. The separate one keeps its default configuration and so
    // has nothing that a sent proof could match.
    embedded.ownerProof = proof;
    ServerTestClient own(embedded);
    ServerTestClient separate;
    ASSERT_TRUE(own.ok && separate.ok);
    auto login = [](ServerTestClient& s, const std::string& credential, const std::string& withProof) {
        FormFields f = {{"channel", "0"}, {"platformUid", "dev-A"}, {"platformType", "0"}, {"os", "1"}};
        if (!credential.empty()) f.push_back({"credential", credential});
        if (!withProof.empty()) f.push_back({"ownerProof", withProof});
        return s.Call("tryLogin", f);
    };
    // Creates dev-A with the credential that is later treated as lost. The same login on the
    // separate server gives it an account that must stay unaffected by the takeover.
    const json first = login(own, lost, "");
    ASSERT_EQ(login(separate, lost, "")["code"], 200);
    struct Case {
        const char* what;
        // Selects which of the two servers the row talks to; both know an account named dev-A.
        ServerTestClient* server;
        std::string credential, proof;
        int code;
    };
    // The refusals come first, while the lost credential still holds the account. The proof cut to
    // 63 characters shows that a matching beginning is not enough, and the proof alone fails
    // because there is no new credential to store. Once the takeover succeeds, the fresh
    // credential works without the proof and the lost one stops working.
    const Case cases[] = {
        {"a new credential without the proof", &own, fresh, "", 403},
        {"with a wrong proof", &own, fresh, std::string(64, 'q'), 403},
        {"with a proof cut short", &own, fresh, proof.substr(0, 63), 403},
        {"the proof but no credential", &own, "", proof, 403},
        {"a server of its own knows no proof", &separate, fresh, proof, 403},
        {"the proof and the new credential", &own, fresh, proof, 200},
        {"which the account holds from then on", &own, fresh, "", 200},
        {"the lost one no longer claims it", &own, lost, "", 403},
        {"the separate server's account still needs its own", &separate, lost, "", 200},
        {"and refuses another", &separate, other, "", 403},
    };
    for (const auto& k : cases) {
        const json r = login(*k.server, k.credential, k.proof);
        EXPECT_EQ(r["code"], k.code) << k.what << " " << r.dump();
        // The takeover must hand back the existing account and not create a second one under the
        // same name.
        if (k.code == 200 && k.server == &own) { EXPECT_EQ(r["accountIdLong"], first["accountIdLong"]) << k.what; }
    }
}

// The debug upload needs a session, and one upload and one account's uploads have bounds.
TEST_F(GameServiceTest, CommitDataNeedsASessionAndKeepsToItsLimits) {
    ServerConfig small = ServerTestClient::Config(c.now);
    small.maxSaveBytes = 3000;
    small.maxUploadBytesPerAccount = 5000;
    ServerTestClient s(small);
    ASSERT_TRUE(s.ok);
    const std::string session = s.Login();
    // The size passed in is that of bin1 alone; bin2 and bin3 add one byte each, so an upload
    // counts as bytes + 2. An empty session leaves the field out.
    auto upload = [&](size_t bytes, const std::string& session) {
        FormFields f = {{"bin1", std::string(bytes, 'A')}, {"bin2", "B"}, {"bin3", "C"}};
        if (!session.empty()) f.push_back({"sessionId", session});
        return s.Call("commitData", f);
    };
    struct Case {
        const char* what;
        size_t bytes;
        bool session;
        int code;
        const char* msg;
    };
    // With the 2 bytes added, 2999 makes 3001 and exceeds the 3000 of one upload, while 2998 makes
    // exactly 3000 and fits. The next one adds 2000 and brings the account to exactly 5000. After
    // that even 4 bytes are refused, with a different message under the same code.
    const Case cases[] = {
        {"no session", 10, false, 404, "session expired"},
        {"over the bound of one upload", 2999, true, 413, "the upload is larger than the server takes"},
        {"within it", 2998, true, 200, ""},
        {"the account's second", 1998, true, 200, ""},
        {"past the account's bound", 2, true, 413, "this account's uploads have reached what the server keeps"},
    };
    for (const auto& k : cases) {
        const json r = upload(k.bytes, k.session ? session : "");
        EXPECT_EQ(r["code"], k.code) << k.what;
        // An empty msg means the row expects success and has no message to compare.
        if (*k.msg) { EXPECT_EQ(r["msg"], k.msg) << k.what; }
    }
    EXPECT_EQ(upload(10, s.Login("another-device"))["code"], 200) << "each account has its own bound";
    // A cloud save keeps to the same bound of one save.
    EXPECT_EQ(s.Call("saveChunk",
                     {{"bin1", std::string(2999, 'A')},
                      {"bin2", "B"},
                      {"bin3", "C"},
                      {"openId", "o"},
                      {"sessionId", session}})["code"],
              413);
}

// One account's bound covers all it stores, whatever open ids it stores under; the
// server's cap covers all accounts, which are free to make.
TEST_F(GameServiceTest, StorageHasBoundsPerAccountAndForTheWholeServer) {
    ServerConfig small = ServerTestClient::Config(c.now);
    small.maxSaveBytes = 3000;
    small.maxUploadBytesPerAccount = 5000;
    ServerTestClient s(small);
    ASSERT_TRUE(s.ok);
    const std::string session = s.Login();
    auto cloud = [&](size_t bytes, const std::string& openId) {
        return s.Call("saveChunk",
                      {{"bin1", std::string(bytes, 'A')},
                       {"bin2", "B"},
                       {"bin3", "C"},
                       {"openId", openId},
                       {"sessionId", session}});
    };
    struct Case {
        const char* what;
        size_t bytes;  // bin1's; bin2 and bin3 add 2
        const char* openId;  // empty: a debug upload
        int code;
    };
    // The total runs against a bound of 5000. Two saves of 2500 fill it, so 3 more bytes are
    // refused for a save and an upload alike. Replacing o-1 by the same size must not count it
    // twice, which would give 7500. Shrinking o-2 to 1000 brings the total to 3500, the upload of
    // 1500 fills it again, and the last row is over.
    const Case cases[] = {
        {"a first cloud save", 2498, "o-1", 200},
        {"a second under a fresh open id, up to the bound", 2498, "o-2", 200},
        {"a third past it", 1, "o-3", 413},
        {"a debug upload past it", 1, "", 413},
        {"a save that replaces one of the same size", 2498, "o-1", 200},
        {"a smaller one", 998, "o-2", 200},
        {"frees room for an upload", 1498, "", 200},
        {"but no more", 1, "o-4", 413},
    };
    for (const auto& k : cases) {
        // An empty openId picks commitData, so both kinds of storage are charged to one account in
        // a single table.
        const json r = *k.openId
            ? cloud(k.bytes, k.openId)
            : s.Call("commitData",
                     {{"bin1", std::string(k.bytes, 'A')}, {"bin2", "B"}, {"bin3", "C"}, {"sessionId", session}});
        EXPECT_EQ(r["code"], k.code) << k.what << " " << r.dump();
        // The code 413 is also given for a single save that is too large, so the message is what
        // shows that the account's bound refused it.
        if (k.code == 413) { EXPECT_NE(r.value("msg", "").find("reached what the server keeps"), std::string::npos); }
    }
    EXPECT_EQ(s.Call("getChunk", {{"openId", "o-3"}, {"sessionId", session}})["code"], 500) << "nothing was stored";

    // The whole server: three accounts, each within its own bound, store until the cap refuses.
    ServerConfig capped = ServerTestClient::Config(c.now);
    capped.maxSaveBytes = 64 * 1024;
    // A payload is 61440 bytes, so at most 17 fit under 1048576. The 64 attempts below would come
    // to 3932160 and cannot all be taken.
    capped.maxStoreBytes = 1024 * 1024;
    ServerTestClient t(capped);
    ASSERT_TRUE(t.ok);
    const std::string payload(60 * 1024, 'Z');
    const std::string sessions[] = {t.Login("dev-0"), t.Login("dev-1"), t.Login("dev-2")};
    for (const auto& sess : sessions) ASSERT_FALSE(sess.empty());
    std::vector<std::pair<std::string, std::string>> stored;  // session, open id
    json refusal;
    // Stops at the first refusal, which is kept for the checks below. The sessions take turns, so
    // the stored bytes are spread over three accounts and the total is what runs out.
    for (int i = 0; i < 64 && refusal.is_null(); ++i) {
        const std::string& sess = sessions[i % 3];
        const std::string openId = "open-" + std::to_string(i);
        const json r = t.Call("saveChunk",
                              {{"bin1", payload}, {"bin2", ""}, {"bin3", ""}, {"openId", openId}, {"sessionId", sess}});
        if (r["code"] == 200) stored.emplace_back(sess, openId);
        else refusal = r;
    }
    ASSERT_FALSE(refusal.is_null()) << "64 saves of 60 KiB were all taken under a cap of 1 MiB";
    // A full server answers 507, which sets it apart from the 413 of an account that has used up
    // its own share.
    EXPECT_EQ(refusal["code"], 507) << refusal.dump();
    EXPECT_NE(refusal.value("msg", "").find("storage is full"), std::string::npos) << refusal.dump();
    // A loose lower limit: it leaves room for whatever the database itself takes up under the cap.
    EXPECT_GE(stored.size(), 4u) << "the cap refused long before it was reached";
    const json newcomer =
        t.Call("tryLogin", {{"channel", "0"}, {"platformUid", "dev-late"}, {"platformType", "0"}, {"os", "1"}});
    EXPECT_EQ(newcomer["code"], 507) << "no new account past the cap " << newcomer.dump();
    EXPECT_FALSE(t.Login("dev-0").empty()) << "an account that exists still logs in";
    // Each save that was acknowledged must still be readable at full length, so reaching the cap
    // costs no data already accepted.
    for (const auto& [sess, openId] : stored) {
        const json r = t.Call("getChunk", {{"openId", openId}, {"sessionId", sess}});
        EXPECT_EQ(r["code"], 200) << openId;
        EXPECT_EQ(r.value("bin1", "").size(), payload.size()) << openId;
    }
}

TEST_F(GameServiceTest, MailReadDeleteAndRewardOnce) {
    // Asks the server anew at each use, so each check sees the stored state and not an earlier
    // reply.
    auto list = [&] { return c.Call("getMailsByGame", {{"sessionId", sid}, {"channel", "0"}})["mails"]; };
    const json mail = list()[0];
    // The id comes as a number but form fields are text, so it is converted once for the calls
    // below.
    const std::string id = std::to_string(mail["id"].get<int64_t>());
    EXPECT_EQ(mail["attachments"], "coin:5000,diamond:20");
    EXPECT_EQ(mail["readState"], 0);
    EXPECT_EQ(mail["status"], 1) << "attachments waiting";

    EXPECT_EQ(c.Call("readUserMail", {{"sessionId", sid}, {"mailId", id}})["code"], 200);
    EXPECT_EQ(list()[0]["readState"], 1);

    EXPECT_EQ(c.Call("getMailRewards", {{"sessionId", sid}, {"mailId", id}})["code"], 200);
    const json again = c.Call("getMailRewards", {{"sessionId", sid}, {"mailId", id}});
    EXPECT_NE(again["code"], 200) << "attachments are granted once";
    EXPECT_TRUE(again.contains("msg"));
    // status and readState are separate: reading the mail changed only readState to 1, and taking
    // the rewards is what moves status from 1 to 2.
    EXPECT_EQ(list()[0]["status"], 2) << "attachments taken";

    // Another account still has its own untouched copy.
    const std::string other = c.Login("device-2");
    const json theirs = c.Call("getMailsByGame", {{"sessionId", other}, {"channel", "0"}})["mails"];
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(theirs[0]["readState"], 0);

    EXPECT_EQ(c.Call("delUserMail", {{"sessionId", sid}, {"mailId", id}})["code"], 200);
    EXPECT_TRUE(list().empty());
    EXPECT_NE(c.Call("readUserMail", {{"sessionId", sid}, {"mailId", id}})["code"], 200) << "a deleted mail is gone";
    // A negative id, one that does not exist, one that is not a number and an empty one are all
    // refused.
    for (const char* bad : {"-1", "999", "x", ""})
        EXPECT_NE(c.Call("readUserMail", {{"sessionId", sid}, {"mailId", bad}})["code"], 200) << bad;
}

TEST_F(GameServiceTest, GiftCodesTicketsAndRealNameCheck) {
    EXPECT_EQ(c.Call("useCode", {{"sessionId", sid}, {"code", "WELCOME100"}})["code"], 200);
    EXPECT_EQ(c.Call("useCode", {{"sessionId", sid}, {"code", "WELCOME100"}})["code"], 501) << "once per account";
    EXPECT_EQ(c.Call("useCode", {{"sessionId", sid}, {"code", "NOPE"}})["code"], 500) << "500 reads as an invalid code";

    auto tickets = [&](const char* action, const char* type, const char* count) {
        return c.Call(action, {{"sessionId", sid}, {"count", count}, {"type", type}});
    };
    // A new account starts with three t1 tickets, so spending all three leaves 0 and the next
    // single one is refused.
    EXPECT_EQ(tickets("useTickets", "t1", "3")["ticketsData"]["t1"], 0);
    EXPECT_NE(tickets("useTickets", "t1", "1")["code"], 200) << "cannot spend tickets one does not have";
    const json counters =
        c.Call("addTickets", {{"sessionId", sid}, {"count", "1"}, {"type", "p2"}, {"productId", "7018"}});
    // The request names a count of 1, yet 200 are added: the product decides the amount.
    EXPECT_EQ(counters["ticketsData"]["p2"], 200);
    EXPECT_EQ(counters["ticketsData"].size(), 6u);
    // The list covers an unknown letter, an unknown number, an empty type, and t11, which begins
    // with the valid t1 and so must not pass on its prefix.
    for (const char* bad : {"x1", "t3", "", "t11"}) EXPECT_EQ(tickets("addTickets", bad, "1")["code"], 400) << bad;
    EXPECT_EQ(tickets("addTickets", "t1", "-5")["code"], 400);

    // The birth date stands in characters 7 to 14 of the id, 19491231 in the first call. The
    // result is 1 for an adult and 0 for a minor, while an id that cannot be valid gets a code of
    // 400 instead.
    auto check = [&](const char* id) { return c.Call("check18", {{"sessionId", sid}, {"id", id}, {"name", "Li"}}); };
    EXPECT_EQ(check("11010519491231002X")["result"], 1);  // born 1949
    EXPECT_EQ(check("110105201001010010")["result"], 0);  // born 2010, 13 at the test's clock
    EXPECT_EQ(check("11010519491231002Y")["code"], 400);  // bad check character
    EXPECT_EQ(check("110105194902300020")["code"], 400);  // no 30 February
}

// Campaign tickets are worth what the server says: a task's own count, once a day;
// a board card only one of the board's amounts.
TEST_F(GameServiceTest, CampaignTicketsAreGrantedAtTheServersCount) {
    auto add = [&](const char* type, const char* count, const char* taskId) {
        protocol::FormFields f{{"sessionId", sid}, {"count", count}, {"type", type}};
        // A null taskId leaves the field out, so the server sees a request that names no source.
        if (taskId) f.push_back({"taskId", taskId});
        return c.Call("addTickets", f);
    };
    // A new account already holds some t1 tickets, so gains are measured from this reading and not
    // from 0.
    const int64_t start = c.Call("getCommersial", {{"sessionId", sid}})["ticketsData"]["t1"];
    struct Case {
        const char* type;
        const char* count;
        const char* taskId;
        int code;
        int64_t t1Gain;  // over the start, after the call
    };
    // The gain is cumulative. Task 23002 adds 8 although 999 was asked for, its repeat adds
    // nothing, and task 23001 brings the total to 9. The t2 rows need no task but accept only
    // certain amounts, 20 but not 999, and must leave t1 at 9.
    const Case cases[] = {
        {"t1", "999", nullptr, 400, 0},  // no task: the client cannot name a count
        {"t1", "999", "23009", 400, 0},  // there is no task 23009
        {"t1", "999", "23002", 200, 8},  // the task's own 8, whatever the client asks
        {"t1", "8", "23002", 400, 8},  // once a day
        {"t1", "1", "23001", 200, 9},   {"t2", "999", nullptr, 400, 9}, {"t2", "20", nullptr, 200, 9},
    };
    for (const Case& k : cases) {
        const json r = add(k.type, k.count, k.taskId);
        EXPECT_EQ(r["code"], k.code) << k.type << " " << k.count << " " << (k.taskId ? k.taskId : "-");
        // Read back after refused calls too, so a grant that slipped through despite an error code
        // would show.
        EXPECT_EQ(c.Call("getCommersial", {{"sessionId", sid}})["ticketsData"]["t1"].get<int64_t>() - start, k.t1Gain);
    }
}

// Lottery tickets of campaign 2 come from a task (its own count, once a day) or a
// store pack (the pack's count); a spent one counts as used in the same step; a
// used-ticket reward is taken one at a time once its step is reached.
TEST_F(GameServiceTest, LotteryTicketsAndTheirRewardsAreTheServersCounts) {
    struct Case {
        const char* action;
        const char* type;
        const char* count;
        // Used directly as the form key in the loop; null sends no source at all.
        const char* field;  // the source: "taskId" or "productId"
        const char* id;
        int code;
        int64_t p2, q2, r2;  // after the call
    };
    // The rows run on one account, and p2 + q2 stays at 220 once the task's 20 and the pack's 200
    // are in: spending 49 gives 171 and 49, one more gives 170 and 50. The first r2 reward is due
    // at exactly 50 used. Spending 171 with 170 left changes nothing.
    const Case cases[] = {
        {"addTickets", "p2", "999", nullptr, nullptr, 400, 0, 0, 0},  // no source: the client cannot name a count
        {"addTickets", "p2", "999", "productId", "7000", 400, 0, 0, 0},
        {"addTickets", "p2", "999", "taskId", "23006", 400, 0, 0, 0},  // a task of the other campaign only
        {"addTickets", "p2", "999", "taskId", "23002", 200, 20, 0, 0},  // the task's own 20
        {"addTickets", "p2", "20", "taskId", "23002", 400, 20, 0, 0},  // once a day
        {"addTickets", "p2", "1", "productId", "7018", 200, 220, 0, 0},
        {"addTickets", "q2", "50", nullptr, nullptr, 400, 220, 0, 0},  // used tickets are not added
        {"useTickets", "p2", "49", nullptr, nullptr, 200, 171, 49, 0},
        {"addTickets", "r2", "1", nullptr, nullptr, 400, 171, 49, 0},  // 49 used: not due
        {"useTickets", "p2", "1", nullptr, nullptr, 200, 170, 50, 0},
        {"addTickets", "r2", "3", nullptr, nullptr, 400, 170, 50, 0},  // one at a time
        {"addTickets", "r2", "1", nullptr, nullptr, 200, 170, 50, 1},
        {"addTickets", "r2", "1", nullptr, nullptr, 400, 170, 50, 1},  // the next needs 150
        {"useTickets", "p2", "171", nullptr, nullptr, 400, 170, 50, 1},
        {"useTickets", "q2", "1", nullptr, nullptr, 400, 170, 50, 1},
    };
    for (const Case& k : cases) {
        protocol::FormFields f{{"sessionId", sid}, {"count", k.count}, {"type", k.type}};
        if (k.field) f.push_back({k.field, k.id});
        const json r = c.Call(k.action, f);
        const std::string what = std::string(k.action) + " " + k.type + " " + k.count + " " + (k.id ? k.id : "-");
        EXPECT_EQ(r["code"], k.code) << what;
        // The counters are fetched through a separate call, so the stored state is checked even
        // where the action's own reply is a refusal.
        const json t = c.Call("getCommersial", {{"sessionId", sid}})["ticketsData"];
        EXPECT_EQ(t["p2"], k.p2) << what;
        EXPECT_EQ(t["q2"], k.q2) << what;
        EXPECT_EQ(t["r2"], k.r2) << what;
    }
}

// Diamonds are granted on the device, so the server cannot know the balance:
// it records the exchange and answers with the totals of its own ledger.
TEST_F(GameServiceTest, ExchangeOfDiamondsGrantedOnTheDeviceIsRecorded) {
    const json r = c.Call("diamond2Money", {{"sessionId", sid}, {"diamondCount", "5"}, {"debt", "12"}});
    ASSERT_EQ(r["code"], 200) << r.dump();
    EXPECT_EQ(r["coinData"]["d"], -5) << "diamonds spent through the server count down from 0";
    // Each diamond is exchanged for 1000 coins, so 5 give 5000.
    EXPECT_EQ(r["coinData"]["c"], 5000);
    EXPECT_EQ(r["coinData"]["debt"], 12);
    // A negative count, a negative debt and a count that is not a number are each refused, with
    // the other field valid.
    for (const auto& [count, debt] : {std::pair{"-1", "0"}, std::pair{"1", "-1"}, std::pair{"x", "0"}})
        EXPECT_EQ(c.Call("diamond2Money", {{"sessionId", sid}, {"diamondCount", count}, {"debt", debt}})["code"], 400)
            << count << " " << debt;
}

TEST_F(GameServiceTest, PaymentRefusesAShortBalance) {
    // A new account holds neither currency, so a single unit of either is already too much. Each
    // pair asks for one of them, which shows that both balances are checked.
    for (const auto& [diamond, money] : {std::pair{"1", "0"}, std::pair{"0", "1"}}) {
        const json r = c.Call("useMoneyAndDiamond", {{"sessionId", sid}, {"diamond", diamond}, {"money", money}});
        EXPECT_EQ(r["code"], 400) << diamond << " " << money << " " << r.dump();
        EXPECT_TRUE(r.contains("msg"));
        EXPECT_FALSE(r.contains("coinData"));
    }
}

TEST(GameServiceStore, ExchangeAndPaymentSpendWhatTheLedgerHolds) {
    FileStore store("ledger");
    ServerTestClient& c = *store.client;
    ASSERT_TRUE(c.ok);
    const std::string sid = c.Login("rich");
    // Seeds the ledger through the second connection, as no action can grant these balances.
    ASSERT_TRUE(store.Sql("UPDATE accounts SET diamond = 10, coin = 7 WHERE platformUid = 'rich'"));

    // The ledger goes from 10 to 6 diamonds, and from 7 coins by 4 times 1000 to 4007.
    const json x = c.Call("diamond2Money", {{"sessionId", sid}, {"diamondCount", "4"}, {"debt", "3"}});
    EXPECT_EQ(x["code"], 200) << x.dump();
    EXPECT_EQ(x["coinData"]["d"], 6);
    EXPECT_EQ(x["coinData"]["c"], 4007);
    EXPECT_EQ(x["coinData"]["debt"], 3);
    const json more = c.Call("diamond2Money", {{"sessionId", sid}, {"diamondCount", "7"}, {"debt", "0"}});
    EXPECT_EQ(more["code"], 200) << "the device may hold diamonds the ledger never saw";
    // An exchange may take the ledger below zero, here from 6 to -1, whereas a payment is refused
    // when the balance is short.
    EXPECT_EQ(more["coinData"]["d"], -1);
    // Puts the balances back to what they were before the second exchange, so the payment below
    // can ask for exactly all of them.
    ASSERT_TRUE(store.Sql("UPDATE accounts SET diamond = 6, coin = 4007 WHERE platformUid = 'rich'"));

    const json p = c.Call("useMoneyAndDiamond", {{"sessionId", sid}, {"diamond", "6"}, {"money", "4007"}});
    EXPECT_EQ(p["code"], 200) << p.dump();
    EXPECT_EQ(p["coinData"]["d"], 0) << "the whole balance may be spent";
    EXPECT_EQ(p["coinData"]["c"], 0);
    // With both balances at 0 even one coin is refused, so the payment above was really deducted.
    EXPECT_EQ(c.Call("useMoneyAndDiamond", {{"sessionId", sid}, {"diamond", "0"}, {"money", "1"}})["code"], 400);
}

TEST(GameServiceStore, GiftCodeWhoseCommitFailsIsNotUsed) {
    FileStore store("commit");
    ServerTestClient& c = *store.client;
    ASSERT_TRUE(c.ok);
    const std::string sid = c.Login();
    // A deferred foreign key is checked only at COMMIT, so the statements succeed and the COMMIT fails.
    ASSERT_TRUE(
        store.Sql("CREATE TABLE parent(id INTEGER PRIMARY KEY);"
                  "CREATE TABLE child(p INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED);"
                  "CREATE TRIGGER spoil AFTER INSERT ON gift_code_uses BEGIN INSERT INTO child(p) VALUES(1); END;"));

    // The trigger adds a child row whose parent does not exist. SQLite enforces foreign keys per
    // connection, so this works only while the service's own connection has them switched on.
    const json r = c.Call("useCode", {{"sessionId", sid}, {"code", "WELCOME100"}});
    EXPECT_NE(r["code"], 200) << r.dump();
    EXPECT_TRUE(r.contains("msg"));
    // A transaction left open by the failed COMMIT would get in the way of later calls, so another
    // action has to work straight away.
    EXPECT_EQ(c.Call("getUnixTime", {{"sessionId", sid}})["code"], 200) << "the store is usable again";

    ASSERT_TRUE(store.Sql("DROP TRIGGER spoil"));
    // Had the failed attempt left its row in gift_code_uses, this would be answered with 501, as
    // the repeat below is.
    EXPECT_EQ(c.Call("useCode", {{"sessionId", sid}, {"code", "WELCOME100"}})["code"], 200)
        << "the failed attempt did not count as a use";
    EXPECT_EQ(c.Call("useCode", {{"sessionId", sid}, {"code", "WELCOME100"}})["code"], 501);
}

TEST(GameServiceStore, KeepsItsDataAcrossRestarts) {
    const auto dir = std::filesystem::temp_directory_path() / ("airline-server-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "server.db").string();
    auto clock = std::make_shared<std::atomic<int64_t>>(1700000000000);
    ServerConfig cfg = ServerTestClient::Config(clock);
    cfg.dbPath = path;
    // What a making of the database cut short leaves beside it is made again.
    std::FILE* torn = std::fopen((path + ".new").c_str(), "wb");
    ASSERT_TRUE(torn);
    std::fputs("not a database", torn);
    std::fclose(torn);
    // Kept outside the two blocks, so the account number from the first run can be compared in the
    // second.
    std::string number;
    {
        // The client lives only inside this block. Its end closes the database, and the next block
        // opens the same file as a restarted server would.
        ServerTestClient c(cfg);
        ASSERT_TRUE(c.ok);
        EXPECT_FALSE(std::filesystem::exists(path + ".new"));
        // Made whole with its write-ahead log mode, before the first action.
        sqlite3* side = nullptr;
        // Write-ahead logging is recorded in the database file, so a second connection can see the
        // mode the service chose.
        ASSERT_EQ(sqlite3_open(path.c_str(), &side), SQLITE_OK);
        std::string mode;
        sqlite3_exec(
            side, "PRAGMA journal_mode",
            [](void* out, int, char** v, char**) {
                *static_cast<std::string*>(out) = v[0] ? v[0] : "";
                // Zero lets sqlite3_exec go on; any other value would abort it and report an
                // error.
                return 0;
            },
            &mode, nullptr);
        sqlite3_close(side);
        EXPECT_EQ(mode, "wal");
        number = c.Call("tryLogin",
                        {{"channel", "0"}, {"platformUid", "d"}, {"platformType", "0"}, {"os", "1"}})["accountIdLong"];
        const std::string s = c.Login("d");
        c.Call("saveChunk", {{"bin1", "1"}, {"bin2", "2"}, {"bin3", "3"}, {"openId", "o"}, {"sessionId", s}});
    }
    {
        ServerTestClient c(cfg);
        ASSERT_TRUE(c.ok);
        EXPECT_EQ(c.Call("tryLogin",
                         {{"channel", "0"}, {"platformUid", "d"}, {"platformType", "0"}, {"os", "1"}})["accountIdLong"],
                  number);
        const std::string s = c.Login("d");
        // The save was stored through a session of the first run, yet a new login of the same
        // account reads it after the restart.
        EXPECT_EQ(c.Call("getChunk", {{"openId", "o"}, {"sessionId", s}})["bin3"], "3");
        // Opening an existing database must not add the starting mail again, which would make two.
        EXPECT_EQ(c.Call("getMailsByGame", {{"sessionId", s}, {"channel", "0"}})["mails"].size(), 1u) << "seeded once";
    }
    std::filesystem::remove_all(dir);
}

TEST(GameServiceStore, CommitsWaitForTheDiskUnlessToldNot) {
    // SQLite's synchronous levels: 2 waits for the disk at each commit, 1 only at
    // checkpoints (in the write-ahead log a commit still outlives the process).
    const auto dir = std::filesystem::temp_directory_path() / ("airline-server-sync-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& [syncEachCommit, level] : {std::pair{true, 2}, std::pair{false, 1}}) {
        // Declared inside the loop, so each pass closes its connection before the next one opens
        // the same file and before the folder is removed.
        ServerDb db;
        std::string error;
        ASSERT_TRUE(db.Open((dir / "server.db").string(), 1700000000000, "1.0.0", false, error, syncEachCommit))
            << error;
        // Asked through this very connection, because SQLite keeps the synchronous level per
        // connection and not in the file. A second connection would report its own setting.
        auto q = db.Prepare("PRAGMA synchronous");
        ASSERT_TRUE(q.Step());
        EXPECT_EQ(q.Int(0), level) << syncEachCommit;
        auto mode = db.Prepare("PRAGMA journal_mode");
        ASSERT_TRUE(mode.Step());
        // The log mode must be the same for both settings, since the weaker level relies on it to
        // keep commits when the process ends.
        EXPECT_EQ(mode.Text(0), "wal");
    }
    std::filesystem::remove_all(dir);
}
