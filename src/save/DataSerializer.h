#pragma once
// A record graph to a byte stream and back, in the one binary format the game has (that of its
// save files). Nothing uses it.
#include "save/SaveSerializer.h"

#include <istream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

template <class T>
class DataSerializer {
public:
    // False (nothing written) when the graph cannot be written.
    static bool Serialize(std::ostream& stream, const std::shared_ptr<T>& obj) {
        std::string bytes;
        if (!SaveSerializer::Serialize(obj, bytes)) return false;
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(stream);
    }
    // Null for a null graph or a stream that is not a whole graph.
    static std::shared_ptr<T> Deserialize(std::istream& stream) {
        const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        std::shared_ptr<T> out;
        if (!SaveSerializer::Deserialize(bytes, out)) return nullptr;
        return out;
    }
};
