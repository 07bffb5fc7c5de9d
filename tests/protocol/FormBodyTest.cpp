/*
 * Pins down the URL-encoded form format in both directions: exact encoded text, a lossless round
 * trip in field order, and which irregular inputs decoding accepts or refuses.
 */
#include "protocol/FormBody.h"

#include <gtest/gtest.h>

using protocol::FormBody;
using protocol::FormFields;

TEST(FormBody, EncodesFieldsInOrderWithReservedCharactersEscaped) {
    // A space becomes "+", so a literal plus has to be written %2B; the characters -._~ stay as
    // they are.
    const FormFields f = {{"bin1", "a+b/c=="}, {"name", "x y&z=1%"}, {"cn", "\xE5\xBC\xA0"}, {"k", "-._~Az09"}};
    EXPECT_EQ(FormBody::Encode(f), "bin1=a%2Bb%2Fc%3D%3D&name=x+y%26z%3D1%25&cn=%E5%BC%A0&k=-._~Az09");
    EXPECT_EQ(FormBody::Encode({}), "");
}

TEST(FormBody, DecodeRoundTripsAndKeepsOrder) {
    const FormFields f = {{"z", "last?"},
                          {"a", ""},
                          {"quote", "O'Brien\"; DROP TABLE x;--"},
                          {"cn", "\xE5\xBC\xA0\xE4\xB8\x89"},
                          {"plus", "+ +"}};
    FormFields back;
    ASSERT_TRUE(FormBody::Decode(FormBody::Encode(f), back));
    EXPECT_EQ(back, f);
}

TEST(FormBody, DecodeAcceptsLooseFormsAndRefusesBadEscapes) {
    FormFields out;
    // The empty piece between the two ampersands is skipped, "b" without "=" gets an empty value,
    // and "%41+" decodes to "A" and a space.
    ASSERT_TRUE(FormBody::Decode("a=1&&b&c=%41+", out));
    EXPECT_EQ(out, (FormFields{{"a", "1"}, {"b", ""}, {"c", "A "}}));

    // Cut-off escapes, non-hex digits and empty names. A refusal must also empty out, which still
    // holds three fields from the decode above.
    for (const char* bad : {"a=%4", "a=%", "a=%zz", "=1", "%=1"}) {
        std::string why;
        EXPECT_FALSE(FormBody::Decode(bad, out, &why)) << bad;
        EXPECT_TRUE(out.empty()) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}
