#pragma once
// The memory of the records one load creates. A load makes its records all at
// once and they mostly go together, so they are cut from a few large blocks
// instead of one heap allocation each. Every record (through its control
// block's allocator) holds the arena: the blocks go back when the last record
// of the load does. A record freed alone leaves its bytes unused until then.
// The count of holders is a plain one: records live and die on the game's one
// thread, and a load makes and frees hundreds of them.
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

class SaveRecordArena {
public:
    // `expectedBytes`: a guess at what the load needs (the stream's length serves).
    // The arena itself stands at the start of its first block: one allocation.
    static SaveRecordArena* Make(std::size_t expectedBytes);
    void Hold() { ++holders_; }
    void Drop() {
        if (--holders_ == 0) Destroy();
    }

    SaveRecordArena(const SaveRecordArena&) = delete;
    SaveRecordArena& operator=(const SaveRecordArena&) = delete;

    void* Allocate(std::size_t bytes, std::size_t align) {
        std::size_t at = (used_ + align - 1) & ~(align - 1);
        if (at + bytes > size_) {
            NewBlock(bytes + align);
            at = (used_ + align - 1) & ~(align - 1);
        }
        used_ = at + bytes;
        return cur_ + at;
    }
    // Freed bytes are not reused; under the address sanitizer they become
    // unreadable, so a use after free is still caught.
    static void Release([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_POISON_MEMORY_REGION(p, bytes);
#endif
    }

private:
    SaveRecordArena(char* first, std::size_t size, std::size_t next)
        : cur_(first), size_(size), used_(sizeof(SaveRecordArena)), next_(next) {}
    ~SaveRecordArena() = default;
    // Out of line: the last holder frees the blocks.
    void Destroy();
    void NewBlock(std::size_t atLeast);

    static constexpr std::size_t kMinBlock = 4096;
    // Below the heap's threshold for mapping pages of its own.
    static constexpr std::size_t kMaxBlock = 64 * 1024;
    // Each later block begins with the address of the block made before it.
    static constexpr std::size_t kLinkBytes = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

    char* cur_;
    std::size_t size_;
    std::size_t used_;
    std::size_t next_;
    void* later_ = nullptr;  // the newest later block, or null
    std::size_t holders_ = 0;
};

// The allocator `std::allocate_shared` takes for a loaded record.
template <class T>
struct SaveArenaAllocator {
    using value_type = T;
    SaveRecordArena* arena = nullptr;

    explicit SaveArenaAllocator(SaveRecordArena* a) : arena(a) {
        if (arena) arena->Hold();
    }
    SaveArenaAllocator(const SaveArenaAllocator& o) : SaveArenaAllocator(o.arena) {}
    template <class U>
    SaveArenaAllocator(const SaveArenaAllocator<U>& o) : SaveArenaAllocator(o.arena) {}
    SaveArenaAllocator& operator=(const SaveArenaAllocator& o) {
        if (o.arena) o.arena->Hold();
        if (arena) arena->Drop();
        arena = o.arena;
        return *this;
    }
    ~SaveArenaAllocator() {
        if (arena) arena->Drop();
    }

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the blocks' own alignment");
        return static_cast<T*>(arena->Allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t n) { SaveRecordArena::Release(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const SaveArenaAllocator<U>& o) const {
        return arena == o.arena;
    }
};
