#pragma once

#include <cstddef>
#include <vector>

#include "engine/platform/Platform.h"

namespace zv {

// An upright box of design space.
struct DesignBox {
    float minX, minY, maxX, maxY;
    [[nodiscard]] float area() const { return (maxX - minX) * (maxY - minY); }
};

// Stands between the scene and the backend for one frame at a time: it holds
// the frame's quads until the frame is read or shown, then passes them on
// without what an unfaded opaque image drawn later hides completely (the
// background behind the shelf's solid wood, the scene behind a full card).
// Hidden quads are dropped, and a quad hidden in part is cut into the pieces
// that still show, their texture coordinates cut with them; a large quad of
// an image with clear space inside it is cut to the image's shape. Every
// pixel that shows is drawn as before. Only axis-aligned quads are cut or
// hide others.
class OcclusionCuller final : public Renderer {
public:
    // An opaque box smaller than the least area (in square design units)
    // hides too little to pay for the pieces it cuts and the batch it
    // splits: 20000 small sprites, each split in two, cost ten times more.
    static constexpr float kLeastCoverArea = 128 * 128;
    // A quad smaller than this is drawn whole, whatever its image's shape:
    // the pieces would cost more corners than the pixels they leave out.
    static constexpr float kLeastShapedArea = 64 * 64;
    explicit OcclusionCuller(float leastCoverArea = kLeastCoverArea, float leastShapedArea = kLeastShapedArea)
        : leastCoverArea_(leastCoverArea), leastShapedArea_(leastShapedArea) {
        covers_.reserve(kMostCovers);
    }
    void setTarget(Renderer* target) { target_ = target; }

    [[nodiscard]] bool active() const override { return target_ && target_->active(); }
    void setDesignSize(Size design) override;
    void beginFrame() override;
    void drawQuads(const ImageData* image, const Vertex* vertices, size_t quadCount) override;
    void endFrame() override;
    bool saveScreenshot(const std::string& path) override;

private:
    // Enough for a frame's few large opaque layers; the smallest gives way.
    static constexpr size_t kMostCovers = 8;

    struct Batch {
        const ImageData* image;
        size_t firstQuad;
        size_t quadCount;
        // Where a lone quad of an image opaque in part is opaque.
        DesignBox opaqueBox;
        bool splitsAtBox;
    };

    // What shows of a quad: its first vertex, in `pieces_` where it was cut
    // and in `vertices_` where it shows whole, and how many quads.
    struct Pieces {
        size_t first, count;
        bool cut;
    };

    // Drops and cuts what lies beneath, then draws what is left in order.
    void flush();
    // The pieces of the quad that show: those of its image's shape, less
    // what the covers found so far hide.
    Pieces showingPieces(const Vertex* quad, const ImageData* image);
    void addCover(const DesignBox& cover);
    // Draws a lone quad's opaque box apart from the rest of it.
    void drawSplitAtBox(const Batch& batch, const Pieces& shown);

    float leastCoverArea_, leastShapedArea_;
    Renderer* target_ = nullptr;
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
    // The largest boxes opaque once the frame is drawn, found so far walking
    // from the frame's top down.
    std::vector<DesignBox> covers_;
    // Per quad, what shows of it; and room to cut quads and gather a batch.
    std::vector<Pieces> shown_;
    std::vector<Vertex> pieces_, cutting_, cut_, batchOut_, opaquePart_;
    ImageData opaqueView_;
};

}  // namespace zv
