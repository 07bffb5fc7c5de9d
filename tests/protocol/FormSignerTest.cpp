/*
 * Fixes how a form is signed and checked: fields are sorted by name, joined as name=value with
 * "&", followed by the salt, reduced to ASCII and hashed with MD5. Expected texts and digests are
 * written out in full, so a change in sorting, joining or character handling shows up as a
 * mismatch. Verify is then tried on a correctly signed form and on altered copies of it.
 */
#include "protocol/FormSigner.h"

#include <gtest/gtest.h>

using protocol::FormFields;
using protocol::FormSigner;

namespace {
constexpr const char* kSalt = "saltsaltsalt";
}

TEST(FormSigner, Md5KnownVectors) {
    EXPECT_EQ(FormSigner::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(FormSigner::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(FormSigner, SignsSortedFieldsWithSaltAppended) {
    struct Case {
        const char* what;
        FormFields fields;
        const char* text;
        const char* md5;
    };
    const Case cases[] = {
        {"mail reward",
         {{"sessionId", "s1"}, {"mailId", "7"}},
         "mailId=7&sessionId=s1saltsaltsalt",
         "81591a13326b230161258d6ef31c7342"},
        // Body order channel, platformUid, platformType, os; signed in ordinal order.
        {"login",
         {{"channel", "0"}, {"platformUid", "dev-42"}, {"platformType", "0"}, {"os", "1"}},
         "channel=0&os=1&platformType=0&platformUid=dev-42saltsaltsalt",
         "fe2d30eb6d82a128b9e2824941afbadd"},
        // Capitals sort before small letters.
        {"ordinal",
         {{"beta", "3"}, {"alpha", "2"}, {"Zeta", "1"}},
         "Zeta=1&alpha=2&beta=3saltsaltsalt",
         "8c25282355fc45e9ad0eefa1c67505e9"},
        // Values are signed as they are, not URL-encoded.
        {"base64",
         {{"bin1", "a+b/c=="}, {"bin2", ""}, {"bin3", "x"}, {"openId", "o"}},
         "bin1=a+b/c==&bin2=&bin3=x&openId=osaltsaltsalt",
         "2738911c8d0d8f3ed0ddea8f1ac1ea41"},
    };
    // The text is compared before its digest, so a failure tells whether the joining or the
    // hashing went wrong.
    for (const auto& c : cases) {
        EXPECT_EQ(FormSigner::SignedText(c.fields, kSalt), c.text) << c.what;
        EXPECT_EQ(FormSigner::Sign(c.fields, kSalt), c.md5) << c.what;
    }
}

// A complete UTF-8 sequence gives one "?" whatever its length, but the cut-off pair E4 B8 at the
// end of the second sample gives two, one for each byte.
TEST(FormSigner, NonAsciiSignsAsQuestionMarks) {
    // An empty session id stands as "sessionId=" with nothing after it.
    const FormFields f = {{"sessionId", ""}, {"id", "11010120000101123X"}, {"name", "\xE5\xBC\xA0\xE4\xB8\x89"}};
    // Sorting moves sessionId to the end, and its empty value puts the salt directly after the
    // "=".
    EXPECT_EQ(FormSigner::AsciiText(FormSigner::SignedText(f, kSalt)),
              "id=11010120000101123X&name=??&sessionId=saltsaltsalt");
    EXPECT_EQ(FormSigner::Sign(f, kSalt), "a0d54163f0b5a01a6658e8f431c0c7ea");

    // One "?" per code point (two-byte, four-byte), and per stray byte.
    EXPECT_EQ(FormSigner::AsciiText("a\xC3\xA9"
                                    "b\xF0\x9F\x98\x80"
                                    "c\xFF"
                                    "d\xE4\xB8"),
              "a?b?c?d??");
}

TEST(FormSigner, VerifyRequiresOneMatchingSignatureLast) {
    FormFields f = {{"sessionId", "s1"}, {"mailId", "7"}};
    // Signed before signv is appended, so the signature covers only the two fields in front of it.
    f.push_back({"signv", FormSigner::Sign(f, kSalt)});
    EXPECT_TRUE(FormSigner::Verify(f, kSalt));
    // The salt differs only in its last letter.
    EXPECT_FALSE(FormSigner::Verify(f, "saltsaltsalu"));

    FormFields tampered = f;
    // The signature still belongs to mailId=7, so changing the value to 8 breaks the match.
    tampered[1].value = "8";
    EXPECT_FALSE(FormSigner::Verify(tampered, kSalt));

    // The same three fields with signv moved to the front: the signature is right, but its
    // position is not.
    FormFields notLast = {f[2], f[0], f[1]};
    EXPECT_FALSE(FormSigner::Verify(notLast, kSalt));

    FormFields twice = f;
    // A repeated signature is refused even though both copies are correct.
    twice.push_back(f[2]);
    EXPECT_FALSE(FormSigner::Verify(twice, kSalt));

    // A form without any signature fails, and so does an empty one.
    EXPECT_FALSE(FormSigner::Verify({{"sessionId", "s1"}}, kSalt));
    EXPECT_FALSE(FormSigner::Verify({}, kSalt));

    FormFields upper = f;
    for (auto& ch : upper[2].value) ch = static_cast<char>(toupper(ch));
    EXPECT_FALSE(FormSigner::Verify(upper, kSalt)) << "the signature is lower-case hex";
}
