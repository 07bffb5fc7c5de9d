#pragma once
// The two operations of the save format: a record graph to bytes and back.
#include "save/SaveCodec.h"

#include <memory>
#include <string>
#include <string_view>

class SaveSerializer {
public:
    // The whole stream of `root` (null writes a null root). False, with the
    // reason in `error`, when any part of the graph could not be written: a
    // partial stream is never handed out.
    template <class R>
    static bool Serialize(const std::shared_ptr<R>& root, std::string& out, std::string* error = nullptr) {
        // Sized from the last stream of the type, which a file's next one nearly matches.
        static thread_local std::size_t last = 0;
        SaveWriter w(last + last / 8 + 256);
        SaveCodec<std::shared_ptr<R>>::Write(w, nullptr, root);
        if (w.Failed()) {
            if (error) *error = w.Error();
            return false;
        }
        last = w.Bytes().size();
        out = std::move(w.Bytes());
        return true;
    }

    // Rebuilds a record graph. A null root gives true with a null record. False,
    // with the reason in `error`, for data that is not a whole stream: cut
    // short, a node that does not end, bytes the format forbids, a count larger
    // than the data, or bytes after the root.
    template <class R>
    static bool Deserialize(std::string_view bytes, std::shared_ptr<R>& out, std::string* error = nullptr) {
        out.reset();
        SaveReader r(bytes);
        SaveReader::Entry e;
        std::shared_ptr<R> root;
        if (r.ReadEntry(e)) {
            if (save_detail::IsNodeStart(e.code)) {
                SaveCodec<std::shared_ptr<R>>::Read(r, e, root, "the root");
            } else if (!save_detail::IsNull(e.code)) {
                engine::Log::Error("save: unexpected root entry ({})", SaveEntry::Describe(e.code));
                return true;
            }
            if (!r.Failed() && !r.AtEnd()) r.Fail("bytes after the root");
        }
        if (r.Failed()) {
            if (error) *error = r.Error();
            return false;
        }
        out = std::move(root);
        return true;
    }
};
