// The content's pictures through the window's decoder: every file decodes at
// the sizes the window asks for and says how big it is, and a decoded picture
// holds the colours its file draws.
#include "engine/fs/FileSystem.h"
#include "engine/render/PictureBook.h"

#if AIRLINE_HAS_WINDOW
#include "engine/render/window/SdlPictureDecoder.h"
#endif

#include <gtest/gtest.h>

#include <memory>
#include "support/SourcePaths.h"

namespace {
const std::string kPictures = std::string(AIRLINE_CONTENT_DIR) + "/Pictures";
}

TEST(PicturesTest, EveryPictureDecodesAtTheSizesDrawnAndDeclaresItsOwnSize) {
#if !AIRLINE_HAS_WINDOW
    GTEST_SKIP() << "built without the window's decoder";
#else
    engine::DiskFileSystem disk;
    engine::PictureBook book(disk, kPictures, std::make_unique<engine::SdlPictureDecoder>());
    const std::vector<std::string> names = book.Names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto info = book.Describe(name);
        ASSERT_TRUE(info);
        EXPECT_GT(info->width, 0);
        EXPECT_GT(info->height, 0);
        EXPECT_LT(info->slice * 2, std::min(info->width, info->height) + 1);
        for (int32_t size : {24, 200}) {
            const engine::Picture* p = book.Get(name, size, size);
            ASSERT_NE(p, nullptr);
            // Fitted to the size asked, keeping the aspect.
            EXPECT_EQ(std::max(p->width, p->height), engine::PictureBook::Step(size));
            EXPECT_EQ(p->pixels.size(), static_cast<size_t>(p->width) * p->height);
        }
    }
#endif
}

TEST(PicturesTest, ADecodedCoinIsGoldInTheMiddleAndClearInTheCorner) {
#if !AIRLINE_HAS_WINDOW
    GTEST_SKIP() << "built without the window's decoder";
#else
    engine::DiskFileSystem disk;
    engine::PictureBook book(disk, kPictures, std::make_unique<engine::SdlPictureDecoder>());
    const engine::Picture* p = book.Get("coin", 64, 64);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->width, 64);
    const uint32_t corner = p->pixels[0], rim = p->pixels[30 * 64 + 8];
    EXPECT_EQ(corner >> 24, 0u);
    EXPECT_EQ(rim >> 24, 255u);
    EXPECT_GT(rim & 0xff, 200u);  // red
    EXPECT_LT(rim >> 16 & 0xff, 120u);  // little blue
#endif
}
