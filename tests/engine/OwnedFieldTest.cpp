#include "EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnedField.h"

#include <string>

using namespace engine;

namespace {
class Marker : public Component {};

// Statics of a game class as they are kept: fields of one holder, and values of their own.
struct Kept {
    struct Shared {
        int32_t opened = 3;
        std::string title = "none";
        Marker* instance = nullptr;
    };
    static constexpr OwnedField<&Shared::opened> opened{};
    static constexpr OwnedField<&Shared::title> title{};
    static constexpr OwnedField<&Shared::instance> Instance{};
    static constexpr OwnedValue<struct QuitTag, bool, true> quit{};
    static constexpr OwnedValue<struct HeldTag, Handle<Marker>> held{};
    static constexpr ScopedCurrent<Marker> current{};
};
}  // namespace

TEST_F(EngineTest, OwnedFieldsReadAsStaticsOfTheCurrentEngine) {
    Marker* m = GameObject::Create("m")->AddComponent<Marker>();
    Kept::opened = 5;
    ++Kept::opened;
    Kept::title = "open";
    Kept::Instance = m;
    Kept::quit = false;
    Kept::held = m;
    Kept::current = m;
    EXPECT_EQ(Kept::opened.get(), 6);
    EXPECT_EQ(Kept::title.get(), "open");
    EXPECT_EQ(Kept::Instance.get(), m);
    EXPECT_FALSE(Kept::quit);
    EXPECT_EQ(Kept::held.get().Get(), m);
    EXPECT_EQ(Kept::current.get(), m);
    // Fields of one holder live in one engine-owned object.
    EXPECT_EQ(Kept::opened.find(), &eng->FindOwned<Kept::Shared>()->opened);
    EXPECT_EQ(Kept::title->size(), 4u);

    // A handle reads empty once its object is gone; a plain pointer is the owner's to clear.
    Object::DestroyImmediate(m->gameObject());
    EXPECT_FALSE(Kept::held);
    EXPECT_EQ(Kept::Instance.get(), m);

    // A new engine starts from the starting values; with none, writes are dropped.
    eng.reset();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "no engine" : "a new engine");
        EXPECT_EQ(Kept::opened.get(), 3);
        EXPECT_EQ(Kept::title.get(), "none");
        EXPECT_EQ(Kept::Instance.get(), nullptr);
        EXPECT_TRUE(Kept::quit);
        EXPECT_FALSE(Kept::held);
        EXPECT_EQ(Kept::current.get(), nullptr);
        if (round == 0) {
            Kept::opened = 9;
            ++Kept::opened;
            EXPECT_EQ(Kept::opened.get(), 3);
            EXPECT_EQ(Kept::opened.slot(), nullptr);
            EXPECT_EQ(Kept::title.operator->(), nullptr);
            eng = std::make_unique<Engine>(clock);
        }
    }
    // Reading makes nothing.
    EXPECT_EQ(eng->FindOwned<Kept::Shared>(), nullptr);
}
