#pragma once
// Picture files to pixels through SDL2_image: SVG drawn at the asked size by its
// built-in vector rasteriser, PNG at its own size. Needs no video subsystem.
#include "engine/render/PictureBook.h"

namespace engine {

class SdlPictureDecoder : public PictureDecoder {
public:
    std::optional<Picture> Decode(const std::string& bytes, const std::string& format, int32_t width,
                                  int32_t height) override;
};

}  // namespace engine
