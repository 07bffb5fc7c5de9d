/*
 * Collects one request from pieces of any size and decides when it is whole or must be refused.
 * Feed gathers bytes until the blank line, has ParseHeaders take the method, path and body length
 * from them, then gathers the body up to that length. Header and body share one buffer, divided at
 * headerEnd_, where 0 means the headers are not complete yet. Ready and Refused are final: later
 * calls to Feed change nothing.
 */
#include "server/HttpRequestReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {
// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts are needed because tolower is undefined for negative char values.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
}  // namespace

HttpRequestReader::Status HttpRequestReader::Refuse(int status) {
    refused_ = status;
    return status_ = Status::Refused;
}

HttpRequestReader::Status HttpRequestReader::Feed(std::string_view bytes) {
    if (status_ != Status::NeedMore) return status_;
    if (headerEnd_ == 0) {
        // Search only the new bytes (and the three before them) for the blank line.
        const size_t from = data_.size() < 3 ? 0 : data_.size() - 3;
        // The search start is taken before this append. If "\r\n\r" came earlier and "\n" comes
        // now, the three old bytes let the split blank line be found.
        data_.append(bytes);
        const size_t end = data_.find("\r\n\r\n", from);
        if (end == std::string::npos) {
            if (data_.size() > maxHeader_) return Refuse(431);
            return status_;
        }
        // The header limit is checked again for a blank line that arrives in the same piece that
        // crosses it. Body bytes in that piece do not count.
        if (end + 4 > maxHeader_) return Refuse(431);
        headerEnd_ = end + 4;
        if (ParseHeaders() == Status::Refused) return status_;
    } else {
        // Takes only what is missing: with headerEnd_ 100, a body of 50 and 120 bytes held, at
        // most 30. The difference stays above 0, since otherwise the status would already be
        // Ready.
        data_.append(bytes.substr(0, headerEnd_ + bodyLength_ - data_.size()));
    }
    if (data_.size() >= headerEnd_ + bodyLength_) {
        // The piece that ended the headers may carry more than the body, so the surplus is cut
        // off.
        data_.resize(headerEnd_ + bodyLength_);
        status_ = Status::Ready;
    }
    return status_;
}

HttpRequestReader::Status HttpRequestReader::ParseHeaders() {
    // The view leaves out the blank line, so the last line has no "\r\n" after it and the searches
    // below must handle npos.
    std::string_view head(data_.data(), headerEnd_ - 4);
    const size_t lineEnd = head.find("\r\n");
    std::string_view line = head.substr(0, lineEnd);
    head.remove_prefix(lineEnd == std::string_view::npos ? head.size() : lineEnd + 2);

    const size_t s1 = line.find(' ');
    const size_t s2 = s1 == std::string_view::npos ? s1 : line.find(' ', s1 + 1);
    // For "GET /a HTTP/1.1" s1 is 3 and s2 is 6. Refusing s2 == s1 + 1 rules out an empty target,
    // which target.front() below relies on.
    if (s1 == 0 || s2 == std::string_view::npos || s2 == s1 + 1) return Refuse(400);
    method_ = line.substr(0, s1);
    std::string_view target = line.substr(s1 + 1, s2 - s1 - 1);
    const std::string_view version = line.substr(s2 + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return Refuse(505);
    if (target.front() != '/') return Refuse(400);
    path_ = target.substr(0, target.find('?'));

    bool haveLength = false;
    while (!head.empty()) {
        const size_t e = head.find("\r\n");
        const std::string_view h = head.substr(0, e);
        head.remove_prefix(e == std::string_view::npos ? head.size() : e + 2);
        const size_t colon = h.find(':');
        if (colon == std::string_view::npos || colon == 0) return Refuse(400);
        const std::string_view name = h.substr(0, colon);
        const std::string_view value = Trim(h.substr(colon + 1));
        if (EqualsNoCase(name, "Content-Length")) {
            size_t n = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The whole value must be digits that fit size_t: "12a", "-1" and an overflowing
            // number are refused.
            if (ec != std::errc() || end != value.data() + value.size() || value.empty()) return Refuse(400);
            // A repeated length is accepted only if it agrees with the first.
            if (haveLength && n != bodyLength_) return Refuse(400);
            haveLength = true;
            bodyLength_ = n;
        } else if (EqualsNoCase(name, "Transfer-Encoding")) {
            return Refuse(411);  // the game's client always sends a length
        } else if (EqualsNoCase(name, "Expect")) {
            expectContinue_ = EqualsNoCase(value, "100-continue");
        }
    }
    if (bodyLength_ > maxBody_) return Refuse(413);
    return status_;
}

// The view points into the reader's own buffer, so it must not outlive the reader.
std::string_view HttpRequestReader::Body() const {
    if (status_ != Status::Ready) return {};
    return std::string_view(data_).substr(headerEnd_, bodyLength_);
}
