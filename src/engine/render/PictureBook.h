#pragma once
// The game's own pictures: vector (SVG) or PNG files in one content folder, one
// file per sprite, texture or scene object name, turned into pixels at the size
// they are drawn at and kept by name and size. What to draw for a name, in order:
// its picture, else its flat look from the look table, else a steady colour.
//
//   PictureBook book(fs, ResourcesFolder::Root() + "/Pictures", std::make_unique<SdlPictureDecoder>());
//   if (const Picture* p = book.Get("coin", 64, 64)) canvas.DrawPicture(*p, rect, {}, tint, clip);
//
// Names may hold folders ("Textures/cityItem/plane"); one without a file of its
// own takes the picture of its last segment ("plane"), so a sprite and a texture
// of one name share a file. A name that climbs out of the folder ("..") or
// starts at the root has no picture.
#include "engine/render/Canvas.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class FileSystem;

// Turns a picture file's bytes into pixels. The window build decodes with
// SDL2_image; without one every picture is missing and the looks are drawn.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // `format` is the file's extension ("svg", "png"). Vector pictures are drawn to fit
    // width x height keeping their aspect; raster ones keep their own size. Empty on failure.
    virtual std::optional<Picture> Decode(const std::string& bytes, const std::string& format, int32_t width,
                                          int32_t height) = 0;
};

class PictureBook {
public:
    PictureBook(FileSystem& fs, std::string folder, std::unique_ptr<PictureDecoder> decoder);
    ~PictureBook();

    // True when the folder holds a picture for the name (whether or not it decodes).
    bool Has(const std::string& name) const;
    // The picture at about width x height pixels (sizes are rounded up to steps, so a
    // growing widget does not decode each frame); null when there is none or it does
    // not decode. The pointer stays valid until the next Get.
    const Picture* Get(const std::string& name, int32_t width, int32_t height);
    // What a picture's file says of it: its own size (an SVG's viewBox or width and
    // height; 0 for a raster file until decoded) and the nine-slice border it declares
    // (`data-slice="N"` on the SVG's root, in its own units; 0: it stretches whole).
    struct Info {
        float width = 0, height = 0, slice = 0;
    };
    std::optional<Info> Describe(const std::string& name) const;
    // Every name with a picture, folders joined by '/'.
    std::vector<std::string> Names() const;

    // The size a request is decoded at: the next step up (8 px steps up to 64, then 1/8 more each).
    static int32_t Step(int32_t pixels);

private:
    struct Entry {
        std::string file, format;
        Info info;
    };
    const Entry* Find(const std::string& name) const;

    FileSystem& fs_;
    std::string folder_;
    std::unique_ptr<PictureDecoder> decoder_;
    mutable std::map<std::string, std::optional<Entry>> entries_;
    std::map<std::tuple<std::string, int32_t, int32_t>, std::optional<Picture>> cache_;
    std::set<std::string> failed_;  // warned once
};

}  // namespace engine
