/*
 * Checks a growable array whose removed slots can stay as holes until they are compacted. The
 * cases cover growth, the closing of holes in order, insertion and search, copying and sorting,
 * and for pointer elements the difference between equal and identical. A small helper copies the
 * counted elements into a plain vector, so a whole sequence is compared at once.
 */
#include "app/CompactArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
std::vector<std::string> Items(const CompactArray<std::string>& a) {
    std::vector<std::string> v;
    for (int i = 0; i < a.Count(); ++i) v.push_back(a.Get(i));
    return v;
}
using V = std::vector<std::string>;
}  // namespace

TEST(CompactArray, GrowsByDoubling) {
    CompactArray<int> a;
    EXPECT_EQ(a.Capacity(), 4);
    for (int i = 0; i < 4; ++i) a.Add(i);
    EXPECT_TRUE(a.IsFull());
    // The fifth element meets a full array of 4 and doubles it; the ninth does the same at 8.
    a.Add(4);
    EXPECT_EQ(a.Capacity(), 8);
    for (int i = 5; i < 9; ++i) a.Add(i);
    EXPECT_EQ(a.Capacity(), 16);
    EXPECT_EQ(a.Count(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(a.Get(i), i);

    CompactArray<int> zero(0);  // kept at 1 so it can still grow
    zero.Add(1);
    zero.Add(2);
    EXPECT_EQ(zero.Count(), 2);
}

TEST(CompactArray, HolesCloseInOrder) {
    CompactArray<std::string> a;
    for (auto s : {"a", "b", "c", "d", "e"}) a.Add(s);
    // Clearing a slot shifts nothing, so index 3 still means "d" after index 1 is emptied.
    a.SetNull(1);
    a.SetNull(3);
    EXPECT_EQ(a.Count(), 5);  // holes stay until compaction
    a.Compact();
    EXPECT_EQ(Items(a), (V{"a", "c", "e"}));
    EXPECT_EQ(a.Count(), 3);
    // The slots freed by moving "c" and "e" forward are past the new count and must not keep old
    // values.
    EXPECT_TRUE(a.IsNull(3));
    EXPECT_TRUE(a.IsNull(4));

    EXPECT_FALSE(a.Remove("zz"));
    EXPECT_EQ(Items(a), (V{"a", "c", "e"}));
    EXPECT_TRUE(a.Remove("c"));
    EXPECT_EQ(Items(a), (V{"a", "e"}));
    a.RemoveAt(5);  // out of range: nothing
    a.RemoveAt(0);
    EXPECT_EQ(Items(a), (V{"e"}));
    EXPECT_EQ(a.RemoveLast().value(), "e");
    EXPECT_FALSE(a.RemoveLast().has_value());
    EXPECT_TRUE(a.IsEmpty());
}

TEST(CompactArray, InsertSearchAndCopy) {
    CompactArray<std::string> a;
    a.Add("a");
    a.Add("b");
    a.Insert(0, "x");
    EXPECT_EQ(Items(a), (V{"x", "a", "b"}));
    a.AddFirst("y");
    a.Add("a");
    EXPECT_EQ(Items(a), (V{"y", "x", "a", "b", "a"}));
    EXPECT_EQ(a.IndexOf("a"), 2);
    EXPECT_EQ(a.LastIndexOf("a"), 4);
    EXPECT_EQ(a.IndexOf("q"), -1);
    EXPECT_EQ(a.First(), "y");
    EXPECT_EQ(a.Last(), "a");

    CompactArray<std::string> b;
    b.Add("old");
    b.Set(a);
    EXPECT_EQ(Items(b), Items(a));
    a.Sort([](const std::string& l, const std::string& r) { return l < r; });
    EXPECT_EQ(Items(a), (V{"a", "a", "b", "x", "y"}));
    a.Resize(2);
    EXPECT_EQ(Items(a), (V{"a", "a"}));
    a.Clear();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.First(), "");
}

TEST(CompactArray, PointerElementsEqualityAndIdentity) {
    struct Base {
        virtual ~Base() = default;
        int v = 0;
        bool operator==(const Base& o) const { return v == o.v; }
    };
    struct Derived : Base {};
    CompactArray<std::shared_ptr<Base>> a;
    auto b1 = std::make_shared<Base>();
    b1->v = 1;
    auto d2 = std::make_shared<Derived>();
    d2->v = 2;
    a.Add(b1);
    a.Add(d2);
    auto twin = std::make_shared<Base>();
    // The same value as d2 in a different object, and of the base type, so Contains finds it by v
    // alone while ContainsStrict does not.
    twin->v = 2;
    EXPECT_TRUE(a.Contains(twin));  // by the element's own equality
    EXPECT_FALSE(a.ContainsStrict(twin));  // by identity
    EXPECT_EQ(a.IndexOfStrict(d2), 1);
    // Skips b1, which is not a Derived, and returns the second element.
    EXPECT_EQ(a.TryGet<Derived>(), d2);
}
