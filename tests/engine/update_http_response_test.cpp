/*
 * Feeds scripted server answers to the incremental HTTP reader and compares the state, status and
 * body it ends with. Each answer runs through a new reader twice, once whole and once byte by
 * byte, because network data may be split anywhere. Close is called only where the row says that
 * the server hangs up, since that decides whether an open-ended body is complete or a promised one
 * is cut short.
 */
#include <gtest/gtest.h>

#include "engine/update/http_response_reader.h"

namespace qw {
namespace {

using State = HttpResponseReader::State;

struct Case {
    const char* name;
    std::string bytes;
    bool closed;  // the server closes the connection after the bytes
    State state;
    // Stays 0 as long as no final head has been read completely; an interim 1xx answer does not
    // set it.
    int status;
    std::string body;
};

// Small limits so the cases stay readable: 64 bytes of head, 16 of body.
TEST(HttpResponseReader, AnswersWithinBounds) {
    // Chunk sizes are hexadecimal and end at the semicolon: 3 + A gives 3 + 10 = 13 bytes, within
    // 16. A length of 17 or a chunk of FFFFFFFF is refused on the announced size alone, before any
    // body byte arrives. The interim answers take 27 + 27 + 23 = 77 bytes; none exceeds 64 by
    // itself, so the head's limit must cover their sum.
    const Case cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, State::Done, 200,
         "hello"},
        {"bytes after the length are ignored", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhello",
         false, State::Done, 200, "he"},
        {"until closed", "HTTP/1.0 404 Not Found\r\n\r\ngone", true, State::Done, 404, "gone"},
        {"line feeds only", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", false, State::Done, 200,
         "ok"},
        {"chunked",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: "
         "chunked\r\n\r\n3\r\nabc\r\nA;x=1\r\n0123456789\r\n0\r\n\r\n",
         false, State::Done, 200, "abc0123456789"},
        {"empty body", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false, State::Done, 200, ""},
        {"half a body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", true, State::Malformed,
         200, "half"},
        {"unfinished chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nab", true,
         State::Malformed, 200, "ab"},
        {"head cut off", "HTTP/1.1 200 OK\r\nConte", true, State::Malformed, 0, ""},
        {"no HTTP answer", "[QW Date Calculator]\r\nVersion=9\r\n\r\n", false, State::Malformed, 0,
         ""},
        {"head too long", "HTTP/1.1 200 OK\r\nX: " + std::string(100, 'x'), false, State::TooLong,
         0, ""},
        {"announced body too long", "HTTP/1.1 200 OK\r\nContent-Length: 17\r\n\r\n", false,
         State::TooLong, 200, ""},
        {"body without length too long", "HTTP/1.1 200 OK\r\n\r\n" + std::string(17, 'x'), false,
         State::TooLong, 200, ""},
        {"chunk too long", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFF\r\n",
         false, State::TooLong, 200, ""},
        {"interim answer first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n\r\nok", true,
         State::Done, 200, "ok"},
        {"interim answer only", "HTTP/1.1 100 Continue\r\n\r\n", true, State::Malformed, 0, ""},
        {"interim answers past the head's limit",
         "HTTP/1.1 102 Processing\r\n\r\nHTTP/1.1 102 Processing\r\n\r\nHTTP/1.1 100 Continue\r\n",
         false, State::TooLong, 0, ""},
        {"length that is no number", "HTTP/1.1 200 OK\r\nContent-Length: 1x\r\n\r\n", false,
         State::Malformed, 200, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Byte by byte and in one piece alike.
        for (const bool bytewise : {false, true}) {
            HttpResponseReader reader(64, 16);
            State state = State::More;
            if (bytewise) {
                // Only the state after the last byte is kept, so Done, Malformed and TooLong must
                // hold while more bytes come in. In the second row "llo" follows after Done.
                for (const char b : c.bytes) state = reader.Feed(std::string_view(&b, 1));
            } else {
                state = reader.Feed(c.bytes);
            }
            if (c.closed) state = reader.Close();
            EXPECT_EQ(state, c.state);
            EXPECT_EQ(reader.Status(), c.status);
            // How much body is kept when a limit is hit is left open, so the empty body in the
            // TooLong rows is not compared.
            if (c.state != State::TooLong) {
                EXPECT_EQ(reader.Body(), c.body);
            }
        }
    }
}

TEST(HttpResponseReader, HeaderFieldsIgnoreCase) {
    // This head is 71 bytes long and would not fit the 64 used above.
    HttpResponseReader reader(1024, 1024);
    reader.Feed("HTTP/1.1 302 Found\r\nlocation:  /neu/Version.inf \r\nContent-Length: 0\r\n\r\n");
    // The name matches in any case and the blanks around the value are dropped. A missing field
    // gives an empty string.
    EXPECT_EQ(reader.Header("Location"), "/neu/Version.inf");
    EXPECT_EQ(reader.Header("X-Missing"), "");
}

}  // namespace
}  // namespace qw
