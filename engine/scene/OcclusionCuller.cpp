#include "engine/scene/OcclusionCuller.h"

#include <algorithm>

namespace zv {

namespace {

// A quad cut into more pieces than this is drawn as the pieces it has.
constexpr size_t kMostPieces = 16;

// Corners run bottom-left, bottom-right, top-left, top-right: a quad is
// axis-aligned, in place and in its texture, when its sides pair up.
bool axisAligned(const Vertex* q) {
    return q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[2].x && q[1].x == q[3].x && q[0].v == q[1].v &&
           q[2].v == q[3].v && q[0].u == q[2].u && q[1].u == q[3].u && q[0].x != q[1].x && q[0].y != q[2].y;
}

bool unfaded(const Vertex* q) {
    return q[0].color.a == 255 && q[1].color.a == 255 && q[2].color.a == 255 && q[3].color.a == 255;
}

bool evenlyColoured(const Vertex* q) {
    const auto same = [](Color4B a, Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    return same(q[0].color, q[1].color) && same(q[0].color, q[2].color) && same(q[0].color, q[3].color);
}

// Room grows to twice what is needed, so a frame that creeps up a few quads
// at a time (a rain filling up) allocates only now and then.
void append(std::vector<Vertex>& to, const Vertex* from, size_t vertexCount) {
    const size_t needed = to.size() + vertexCount;
    if (needed > to.capacity()) to.reserve(2 * std::max(needed, to.capacity()));
    to.insert(to.end(), from, from + vertexCount);
}

DesignBox boundsOf(const Vertex* q) {
    return {std::min({q[0].x, q[1].x, q[2].x, q[3].x}), std::min({q[0].y, q[1].y, q[2].y, q[3].y}),
            std::max({q[0].x, q[1].x, q[2].x, q[3].x}), std::max({q[0].y, q[1].y, q[2].y, q[3].y})};
}

// The part of an axis-aligned quad inside `box`, appended to `to`: every
// corner moved into the box, its texture coordinates following the quad's
// own straight mapping, and kept within the quad's own coordinates, which
// rounding could leave by a hair (a backend may refuse any beyond 0 to 1).
void appendPart(std::vector<Vertex>& to, const Vertex* q, const DesignBox& box) {
    const float uPerX = (q[1].u - q[0].u) / (q[1].x - q[0].x), vPerY = (q[2].v - q[0].v) / (q[2].y - q[0].y);
    const auto [uLow, uHigh] = std::minmax(q[0].u, q[1].u);
    const auto [vLow, vHigh] = std::minmax(q[0].v, q[2].v);
    Vertex part[4];
    for (int i = 0; i < 4; ++i) {
        part[i] = q[i];
        part[i].x = std::clamp(q[i].x, box.minX, box.maxX);
        part[i].y = std::clamp(q[i].y, box.minY, box.maxY);
        part[i].u = std::clamp(q[0].u + (part[i].x - q[0].x) * uPerX, uLow, uHigh);
        part[i].v = std::clamp(q[0].v + (part[i].y - q[0].y) * vPerY, vLow, vHigh);
    }
    append(to, part, 4);
}

// The parts of an axis-aligned quad outside `cover`, which overlaps it: the
// bands below and above it across the whole quad, and beside it in between.
void appendOutside(std::vector<Vertex>& to, const Vertex* q, const DesignBox& quad, const DesignBox& cover) {
    const float bandBottom = std::max(quad.minY, cover.minY), bandTop = std::min(quad.maxY, cover.maxY);
    if (cover.minY > quad.minY) appendPart(to, q, {quad.minX, quad.minY, quad.maxX, cover.minY});
    if (cover.maxY < quad.maxY) appendPart(to, q, {quad.minX, cover.maxY, quad.maxX, quad.maxY});
    if (cover.minX > quad.minX) appendPart(to, q, {quad.minX, bandBottom, cover.minX, bandTop});
    if (cover.maxX < quad.maxX) appendPart(to, q, {cover.maxX, bandBottom, quad.maxX, bandTop});
}

// Where along one axis the quad puts texel position `texel`, from the
// texture coordinates `from` and `to` at positions `at` and `atTo`; the held
// part of the image spans coordinates 0 to 1 over `heldStart` + `heldSize`.
float positionOf(float texel, float heldStart, float heldSize, float from, float to, float at, float atTo) {
    const float texelFrom = heldStart + from * heldSize, texelTo = heldStart + to * heldSize;
    return at + (texel - texelFrom) * (atTo - at) / (texelTo - texelFrom);
}

// Where an axis-aligned quad of `image` puts the image's box of pixels, within
// the quad's own bounds. Texel rows run top-down: the box's top row lies
// toward the quad's top corners.
DesignBox placeOf(const Vertex* q, const ImageData& image, const PixelBox& box) {
    const PixelBox held = image.heldBox();
    const auto heldLeft = static_cast<float>(held.left), heldWidth = static_cast<float>(held.width);
    const auto heldTop = static_cast<float>(held.top), heldHeight = static_cast<float>(held.height);
    const auto across = [&](int texel) {
        return positionOf(static_cast<float>(texel), heldLeft, heldWidth, q[0].u, q[1].u, q[0].x, q[1].x);
    };
    const auto down = [&](int texel) {
        return positionOf(static_cast<float>(texel), heldTop, heldHeight, q[2].v, q[0].v, q[2].y, q[0].y);
    };
    const float x0 = across(box.left), x1 = across(box.left + box.width);
    const float y0 = down(box.top), y1 = down(box.top + box.height);
    const DesignBox bounds = boundsOf(q);
    return {std::max(bounds.minX, std::min(x0, x1)), std::max(bounds.minY, std::min(y0, y1)),
            std::min(bounds.maxX, std::max(x0, x1)), std::min(bounds.maxY, std::max(y0, y1))};
}

}  // namespace

void OcclusionCuller::setDesignSize(Size design) {
    if (target_) target_->setDesignSize(design);
}

void OcclusionCuller::beginFrame() {
    batches_.clear();
    vertices_.clear();
    if (target_) target_->beginFrame();
}

void OcclusionCuller::drawQuads(const ImageData* image, const Vertex* vertices, size_t quadCount) {
    if (quadCount == 0) return;
    batches_.push_back({image, vertices_.size() / 4, quadCount, {}, false});
    append(vertices_, vertices, quadCount * 4);
}

void OcclusionCuller::endFrame() {
    flush();
    if (target_) target_->endFrame();
}

bool OcclusionCuller::saveScreenshot(const std::string& path) {
    flush();
    return target_ && target_->saveScreenshot(path);
}

OcclusionCuller::Pieces OcclusionCuller::showingPieces(const Vertex* quad, const ImageData* image) {
    const Pieces whole{static_cast<size_t>(quad - vertices_.data()), 1, false}, none{0, 0, false};
    const DesignBox box = boundsOf(quad);
    const auto overlaps = [](const DesignBox& c, const DesignBox& b) {
        return c.minX < b.maxX && c.maxX > b.minX && c.minY < b.maxY && c.maxY > b.minY;
    };
    const auto covers = [](const DesignBox& c, const DesignBox& b) {
        return c.minX <= b.minX && c.maxX >= b.maxX && c.minY <= b.minY && c.maxY >= b.maxY;
    };
    const bool cuttable = axisAligned(quad) && evenlyColoured(quad);
    bool overlapped = false;
    for (const DesignBox& c : covers_) {
        if (covers(c, box)) return none;
        overlapped |= overlaps(c, box);
    }
    // Turned or shaded, a quad is only ever hidden whole.
    const bool shaped = cuttable && image && image->shape.count > 0 && box.area() >= leastShapedArea_;
    if (!cuttable || (!overlapped && !shaped)) return whole;
    cutting_.clear();
    if (shaped) {
        // Only the image's shape: what lies between its boxes draws nothing.
        for (size_t b = 0; b < image->shape.count; ++b) {
            const DesignBox part = placeOf(quad, *image, image->shape.boxes[b]);
            if (part.minX < part.maxX && part.minY < part.maxY) appendPart(cutting_, quad, part);
        }
    } else {
        append(cutting_, quad, 4);
    }
    for (const DesignBox& c : covers_) {
        // Enough pieces: what is left is drawn as it is.
        if (cutting_.empty() || cutting_.size() > kMostPieces * 4) break;
        cut_.clear();
        for (size_t p = 0; p < cutting_.size(); p += 4) {
            const Vertex* piece = &cutting_[p];
            const DesignBox pieceBox = boundsOf(piece);
            if (overlaps(c, pieceBox))
                appendOutside(cut_, piece, pieceBox, c);
            else
                append(cut_, piece, 4);
        }
        cutting_.swap(cut_);
    }
    const Pieces pieces{pieces_.size(), cutting_.size() / 4, true};
    append(pieces_, cutting_.data(), cutting_.size());
    return pieces;
}

void OcclusionCuller::addCover(const DesignBox& cover) {
    if (covers_.size() < kMostCovers) {
        covers_.push_back(cover);
        return;
    }
    auto smallest = std::min_element(covers_.begin(), covers_.end(),
                                     [&](const DesignBox& a, const DesignBox& b) { return a.area() < b.area(); });
    if (smallest->area() < cover.area()) *smallest = cover;
}

void OcclusionCuller::drawSplitAtBox(const Batch& batch, const Pieces& shown) {
    const Vertex* from = (shown.cut ? pieces_ : vertices_).data() + shown.first;
    const DesignBox& box = batch.opaqueBox;
    batchOut_.clear();
    opaquePart_.clear();
    for (size_t p = 0; p < shown.count; ++p) {
        const Vertex* piece = from + p * 4;
        const DesignBox pieceBox = boundsOf(piece);
        const DesignBox inside{std::max(pieceBox.minX, box.minX), std::max(pieceBox.minY, box.minY),
                               std::min(pieceBox.maxX, box.maxX), std::min(pieceBox.maxY, box.maxY)};
        if (inside.minX >= inside.maxX || inside.minY >= inside.maxY) {
            append(batchOut_, piece, 4);
            continue;
        }
        appendOutside(batchOut_, piece, pieceBox, box);
        appendPart(opaquePart_, piece, inside);
    }
    if (!batchOut_.empty()) target_->drawQuads(batch.image, batchOut_.data(), batchOut_.size() / 4);
    if (opaquePart_.empty()) return;
    // The same texture, told opaque: the backend copies rather than blends.
    opaqueView_ = *batch.image;
    opaqueView_.opaque = true;
    target_->drawQuads(&opaqueView_, opaquePart_.data(), opaquePart_.size() / 4);
}

void OcclusionCuller::flush() {
    if (!target_) return;
    covers_.clear();
    pieces_.clear();
    const size_t quads = vertices_.size() / 4;
    if (quads > shown_.capacity()) shown_.reserve(2 * quads);
    shown_.resize(quads);
    // From the top of the frame down: what is drawn later hides what was
    // drawn before it.
    for (size_t b = batches_.size(); b-- > 0;) {
        Batch& batch = batches_[b];
        const ImageData* image = batch.image;
        // An image the backend holds nothing of draws nothing, so hides nothing.
        const bool opaqueImage = !image || (image->handle && image->opaqueCore.width > 0);
        for (size_t i = batch.firstQuad + batch.quadCount; i-- > batch.firstQuad;) {
            const Vertex* q = &vertices_[i * 4];
            shown_[i] = showingPieces(q, image);
            if (!opaqueImage || !unfaded(q) || !axisAligned(q)) continue;
            if (image && (q[0].u == q[1].u || q[0].v == q[2].v)) continue;
            const DesignBox cover = image ? placeOf(q, *image, image->opaqueCore) : boundsOf(q);
            if (cover.maxX <= cover.minX || cover.maxY <= cover.minY || cover.area() < leastCoverArea_) continue;
            addCover(cover);
            // A lone image, opaque only in part, is drawn in two: its opaque
            // box without blending, which costs less, and the rest blended.
            if (image && !image->opaque && batch.quadCount == 1 && evenlyColoured(q))
                batch.opaqueBox = cover, batch.splitsAtBox = true;
        }
    }
    for (const Batch& batch : batches_) {
        const auto begin = shown_.begin() + static_cast<std::ptrdiff_t>(batch.firstQuad);
        const auto end = begin + static_cast<std::ptrdiff_t>(batch.quadCount);
        if (batch.splitsAtBox) {
            drawSplitAtBox(batch, *begin);
            continue;
        }
        if (std::all_of(begin, end, [](const Pieces& p) { return !p.cut && p.count == 1; })) {
            target_->drawQuads(batch.image, &vertices_[batch.firstQuad * 4], batch.quadCount);
            continue;
        }
        // What shows of the batch, gathered in its order.
        batchOut_.clear();
        for (auto p = begin; p != end; ++p)
            append(batchOut_, (p->cut ? pieces_ : vertices_).data() + p->first, p->count * 4);
        if (!batchOut_.empty()) target_->drawQuads(batch.image, batchOut_.data(), batchOut_.size() / 4);
    }
    batches_.clear();
    vertices_.clear();
}

}  // namespace zv
