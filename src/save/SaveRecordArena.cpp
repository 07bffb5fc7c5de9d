/*
 * Grows and frees the chain of blocks that records are cut from. Make puts the arena inside its
 * first block, NewBlock links each further block to the one before it, and Destroy follows those
 * links back before it frees the first block.
 */
#include "save/SaveRecordArena.h"

#include <cstring>

SaveRecordArena* SaveRecordArena::Make(std::size_t expectedBytes) {
    const std::size_t size = sizeof(SaveRecordArena) +
        (expectedBytes < kMinBlock       ? kMinBlock
             : expectedBytes > kMaxBlock ? kMaxBlock
                                         : expectedBytes);
    char* first = static_cast<char*>(::operator new(size));
    const std::size_t next = size * 2 > kMaxBlock ? kMaxBlock : size * 2;
    return new (first) SaveRecordArena(first, size, next);
}

void SaveRecordArena::NewBlock(std::size_t atLeast) {
    // A request too big for the planned size gets a block that fits it and the link.
    const std::size_t size = next_ > atLeast + kLinkBytes ? next_ : atLeast + kLinkBytes;
    char* block = static_cast<char*>(::operator new(size));
    std::memcpy(block, &later_, sizeof later_);
    later_ = block;
    cur_ = block;
    size_ = size;
    used_ = kLinkBytes;
    next_ = next_ * 2 > kMaxBlock ? kMaxBlock : next_ * 2;
}

void SaveRecordArena::Destroy() {
    void* block = later_;
    while (block) {
        void* before;
        // The link lies inside the block, so it is read before the block is freed.
        std::memcpy(&before, block, sizeof before);
        ::operator delete(block);
        block = before;
    }
    // The first block holds the arena.
    this->~SaveRecordArena();
    ::operator delete(static_cast<void*>(this));
}
