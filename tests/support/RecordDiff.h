#pragma once
// Compares two record graphs field by field through their `Fields(A&)` lists
// and names the path of the first difference, e.g.
// "myCompany.allRoutes[0].flights[1].status". A record reached twice is
// compared once, and the two graphs must share their records alike (the save
// format keeps one object for the crew on a route and in the employee list).
#include "engine/core/Containers.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace recorddiff {

template <class T>
concept Record = requires(T& t) {
    T::kTypeName;
};

class Comparer {
public:
    // Fields, with all below them, whose values may differ (repairs the load makes on purpose).
    std::set<std::string> excused;
    // The excused fields that did differ, so a test can check the repair ran.
    std::vector<std::string> excusedSeen;

    // Every difference met, in walking order; the first is the one reported.
    std::vector<std::string> differences;

    std::string FirstDifference() const { return differences.empty() ? std::string() : differences.front(); }

    template <class T>
    void Compare(const std::string& path, T& a, T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (a == b || (std::isnan(a) && std::isnan(b))) return;
            Differ(path, Str(a), Str(b));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (a != b) Differ(path, Str(a), Str(b));
        } else if constexpr (std::is_same_v<T, engine::Text>) {
            if (!(a == b))
                Differ(path, a.IsNull() ? "null" : '"' + a.str() + '"', b.IsNull() ? "null" : '"' + b.str() + '"');
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (a != b) Differ(path, '"' + a + '"', '"' + b + '"');
        } else if constexpr (std::is_same_v<T, engine::IntArray>) {
            if (Shape(path, a.IsNull(), b.IsNull(), a.size(), b.size()))
                for (std::size_t i = 0; i < a.size(); ++i) Compare(Index(path, i), a[i], b[i]);
        } else if constexpr (IsList<T>::value) {
            if (Shape(path, a.IsNull(), b.IsNull(), a.size(), b.size()))
                for (std::size_t i = 0; i < a.size(); ++i) Compare(Index(path, i), a[i], b[i]);
        } else if constexpr (IsDict<T>::value) {
            if (!Shape(path, a.IsNull(), b.IsNull(), a.size(), b.size())) return;
            auto ia = a.begin();
            auto ib = b.begin();
            for (; ia != a.end(); ++ia, ++ib) {
                const std::string at = path + "[" + Str(ia->first) + "]";
                if (!(ia->first == ib->first)) return Differ(at + " (key)", Str(ia->first), Str(ib->first));
                Compare(at, ia->second, ib->second);
            }
        } else if constexpr (IsRecordPtr<T>::value) {
            if (!a || !b) {
                if (a || b) Differ(path, a ? "a record" : "null", b ? "a record" : "null");
                return;
            }
            const auto seen = pairs_.find(a.get());
            if (seen != pairs_.end()) {
                if (seen->second != b.get()) Differ(path, "a record met before", "a different record");
                return;
            }
            if (!matched_.insert(b.get()).second) return Differ(path, "a record met once", "a record met before");
            pairs_.emplace(a.get(), b.get());
            Walk(path, *a, *b);
        } else {
            static_assert(sizeof(T) == 0, "a field kind the comparer does not know");
        }
    }

    template <class R>
    void Walk(const std::string& path, R& a, R& b) {
        FieldsOf fb;
        b.Fields(fb);
        Pairwise pa{*this, path, fb.fields, 0};
        a.Fields(pa);
    }

private:
    template <class T>
    struct IsList : std::false_type {};
    template <class T>
    struct IsList<engine::List<T>> : std::true_type {};
    template <class T>
    struct IsDict : std::false_type {};
    template <class K, class V>
    struct IsDict<engine::Dict<K, V>> : std::true_type {};
    template <class T>
    struct IsRecordPtr : std::false_type {};
    template <Record R>
    struct IsRecordPtr<std::shared_ptr<R>> : std::true_type {};

    // The other record's fields, in the order its list names them.
    struct FieldsOf {
        std::vector<void*> fields;
        template <class T>
        void operator()(const char*, T& v) {
            fields.push_back(&v);
        }
    };
    struct Pairwise {
        Comparer& c;
        const std::string& path;
        const std::vector<void*>& other;
        std::size_t i;
        template <class T>
        void operator()(const char* name, T& v) {
            // Both records are of one type, so the field at the same place has the same type.
            c.Compare(path.empty() ? std::string(name) : path + "." + name, v, *static_cast<T*>(other[i++]));
        }
    };

    bool Shape(const std::string& path, bool nullA, bool nullB, std::size_t na, std::size_t nb) {
        if (nullA != nullB) {
            Differ(path, nullA ? "null" : "empty or filled", nullB ? "null" : "empty or filled");
            return false;
        }
        if (na != nb) {
            Differ(path + ".Count", std::to_string(na), std::to_string(nb));
            return false;
        }
        return true;
    }
    static std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }
    template <class T>
    static std::string Str(const T& v) {
        std::ostringstream s;
        if constexpr (std::is_same_v<T, engine::Text>) s << '"' << v.str() << '"';
        else if constexpr (std::is_enum_v<T>) s << static_cast<int64_t>(v);
        else if constexpr (std::is_same_v<T, bool>) s << (v ? "true" : "false");
        else if constexpr (sizeof(T) == 1) s << static_cast<int>(v);
        else s << v;
        return s.str();
    }
    void Differ(const std::string& path, const std::string& a, const std::string& b) {
        for (const auto& e : excused)
            if (path.compare(0, e.size(), e) == 0 &&
                (path.size() == e.size() || path[e.size()] == '.' || path[e.size()] == '[')) {
                excusedSeen.push_back(e);
                return;
            }
        differences.push_back(path + ": " + a + " != " + b);
    }

    std::map<const void*, const void*> pairs_;
    std::set<const void*> matched_;
};

// The first difference of two record graphs, or "" when they are the same.
template <class R>
std::string FirstDifference(const std::shared_ptr<R>& a, const std::shared_ptr<R>& b,
                            std::set<std::string> excused = {}, std::vector<std::string>* excusedSeen = nullptr) {
    Comparer c;
    c.excused = std::move(excused);
    auto x = a;
    auto y = b;
    c.Compare("", x, y);
    if (excusedSeen) *excusedSeen = c.excusedSeen;
    return c.FirstDifference();
}

}  // namespace recorddiff
