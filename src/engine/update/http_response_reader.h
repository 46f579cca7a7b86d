#pragma once
// Reads an HTTP/1.x answer as its bytes arrive, within fixed bounds: the head (status line
// and header fields) and the body each have a most, and an answer that goes beyond is a
// failure at once, however much more the server would send. The body may come with a
// Content-Length, in chunks, or until the server closes the connection. Interim answers
// (1xx) before the real one are skipped.

#include <cstddef>
#include <string>
#include <string_view>

namespace qw {

class HttpResponseReader {
  public:
    enum class State {
        More,       // needs more bytes
        Done,       // the whole answer is there
        TooLong,    // the head or the body passed its limit
        Malformed,  // not an HTTP answer, or cut off before its end
    };

    HttpResponseReader(std::size_t maxHead, std::size_t maxBody);

    State Feed(std::string_view bytes);
    // Bytes are best fed in pieces of a few kilobytes: the limits are checked per piece.
    // The server closed the connection: the end of a body without a length, else a cut.
    State Close();

    State Current() const { return state_; }
    int Status() const { return status_; }
    const std::string& Body() const { return body_; }
    // The value of a header field (name without regard to case); "" when absent.
    std::string Header(std::string_view name) const;

  private:
    State ParseHead();
    State ReadBody();
    State AppendBody(std::string_view bytes);

    std::size_t maxHead_;
    std::size_t maxBody_;
    State state_ = State::More;
    std::string pending_;  // received, not yet consumed
    std::string head_;
    bool headDone_ = false;
    std::size_t interimBytes_ = 0;  // of the interim (1xx) answers before the real one
    int status_ = 0;
    bool chunked_ = false;
    bool hasLength_ = false;
    std::size_t length_ = 0;
    std::size_t chunkLeft_ = 0;  // bytes of the current chunk still to come
    bool inChunkData_ = false;
    bool afterChunk_ = false;
    std::string body_;
};

}  // namespace qw
