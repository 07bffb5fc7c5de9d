#include "server/HttpRequestReader.h"

#include <gtest/gtest.h>

namespace {
using Status = HttpRequestReader::Status;
}

TEST(HttpRequestReader, GathersARequestFedInAnyPieces) {
    const std::string request =
        "POST /air/server/tryLogin?x=1 HTTP/1.1\r\nHost: a\r\ncontent-length: 5\r\n\r\nab=cdEXTRA";
    for (size_t piece : {size_t(1), size_t(3), size_t(7), request.size()}) {
        HttpRequestReader r(100);
        Status s = Status::NeedMore;
        for (size_t at = 0; at < request.size() && s == Status::NeedMore; at += piece)
            s = r.Feed(std::string_view(request).substr(at, piece));
        ASSERT_EQ(s, Status::Ready) << piece;
        EXPECT_EQ(r.Method(), "POST");
        EXPECT_EQ(r.Path(), "/air/server/tryLogin");
        EXPECT_EQ(r.Body(), "ab=cd");
    }
}

TEST(HttpRequestReader, RefusesWhatTheGameNeverSends) {
    struct Case {
        const char* what;
        std::string request;
        Status status;
        int refused;
    } cases[] = {
        {"no length: an empty body", "POST /a HTTP/1.1\r\n\r\n", Status::Ready, 0},
        {"a body over the limit", "POST /a HTTP/1.1\r\nContent-Length: 11\r\n\r\n", Status::Refused, 413},
        {"chunked", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", Status::Refused, 411},
        {"a length that is no number", "POST /a HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", Status::Refused, 400},
        {"two lengths that differ", "POST /a HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n",
         Status::Refused, 400},
        {"a length beyond 64 bits", "POST /a HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n", Status::Refused,
         400},
        {"a header without a colon", "POST /a HTTP/1.1\r\nbroken\r\n\r\n", Status::Refused, 400},
        {"a target that is no path", "POST a HTTP/1.1\r\n\r\n", Status::Refused, 400},
        {"a request line without a version", "POST /a\r\n\r\n", Status::Refused, 400},
        {"another protocol", "POST /a HTTP/2.0\r\n\r\n", Status::Refused, 505},
        {"headers that never end", "POST /a HTTP/1.1\r\nX: " + std::string(200, 'a'), Status::Refused, 431},
    };
    for (const auto& c : cases) {
        HttpRequestReader r(10, 128);
        EXPECT_EQ(r.Feed(c.request), c.status) << c.what;
        EXPECT_EQ(r.RefusedStatus(), c.refused) << c.what;
    }
}

TEST(HttpRequestReader, NotesAClientWaitingToSendItsBody) {
    HttpRequestReader r(100);
    EXPECT_EQ(r.Feed("POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n"), Status::NeedMore);
    EXPECT_TRUE(r.HeadersRead());
    EXPECT_TRUE(r.ExpectsContinue());
    EXPECT_EQ(r.Feed("ok"), Status::Ready);
}
