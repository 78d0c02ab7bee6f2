#include "engine/platform/ImageCoverage.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zv {

namespace {

// The largest box of fully opaque pixels, found a row at a time: `runs[x]`
// counts the opaque pixels in column x that end at the current row, and the
// largest box ending there is the largest rectangle under that histogram.
class OpaqueBoxFinder {
public:
    explicit OpaqueBoxFinder(int width) : runs_(static_cast<size_t>(width) + 1, 0) { starts_.reserve(runs_.size()); }

    void addRow(const unsigned char* row, int y) {
        const int width = static_cast<int>(runs_.size()) - 1;
        for (int x = 0; x < width; ++x) runs_[x] = row[static_cast<size_t>(x) * 4 + 3] == 255 ? runs_[x] + 1 : 0;
        // Columns whose runs rise left to right; the sentinel 0 at `width`
        // closes every box still open.
        starts_.clear();
        for (int x = 0; x <= width; ++x) {
            int start = x;
            while (!starts_.empty() && runs_[starts_.back().second] >= runs_[x]) {
                const auto [from, column] = starts_.back();
                starts_.pop_back();
                const long long area = static_cast<long long>(runs_[column]) * (x - from);
                if (area > bestArea_) {
                    bestArea_ = area;
                    best_ = {from, y - runs_[column] + 1, x - from, runs_[column]};
                }
                start = from;
            }
            starts_.emplace_back(start, x);
        }
    }

    [[nodiscard]] PixelBox best() const { return best_; }

private:
    std::vector<int> runs_;
    // (the leftmost column a box of this column's height reaches, the column)
    std::vector<std::pair<int, int>> starts_;
    long long bestArea_ = 0;
    PixelBox best_;
};

// Where the box does not reach the image's edge, a smooth scale sampling at
// its border also reads the pixel beyond it.
PixelBox insetFromNeighbours(PixelBox box, int width, int height) {
    if (box.width <= 0 || box.height <= 0) return {};
    int left = box.left, top = box.top, right = box.left + box.width, bottom = box.top + box.height;
    if (left > 0) ++left;
    if (top > 0) ++top;
    if (right < width) --right;
    if (bottom < height) --bottom;
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

// Cells of a grid over the shown box that a smooth scale draws anything in:
// those holding a pixel with any alpha, or next to one across a cell's edge.
class UsedCells {
public:
    static constexpr int kFinestCell = 16;

    UsedCells(const unsigned char* rgba, size_t pitch, PixelBox shown)
        : cell_(kFinestCell),
          columns_((shown.width + kFinestCell - 1) / kFinestCell),
          rows_((shown.height + kFinestCell - 1) / kFinestCell),
          used_(static_cast<size_t>(columns_ * rows_), 0) {
        std::vector<unsigned char> rowCells(static_cast<size_t>(columns_));
        const int lastX = shown.width - 1, lastY = shown.height - 1;
        for (int y = 0; y <= lastY; ++y) {
            const unsigned char* row =
                rgba + static_cast<size_t>(shown.top + y) * pitch + static_cast<size_t>(shown.left) * 4;
            std::fill(rowCells.begin(), rowCells.end(), 0);
            bool any = false;
            for (int x = 0; x <= lastX; ++x) {
                if (row[static_cast<size_t>(x) * 4 + 3] == 0) continue;
                // The pixel and its neighbours either side, in a cell or two.
                rowCells[static_cast<size_t>(std::max(x - 1, 0) / cell_)] = 1;
                rowCells[static_cast<size_t>(std::min(x + 1, lastX) / cell_)] = 1;
                any = true;
            }
            if (!any) continue;
            for (const int r : {std::max(y - 1, 0) / cell_, std::min(y + 1, lastY) / cell_})
                for (int c = 0; c < columns_; ++c)
                    used_[static_cast<size_t>(r * columns_ + c)] |= rowCells[static_cast<size_t>(c)];
        }
    }

    [[nodiscard]] bool whole() const { return columns_ <= 1 && rows_ <= 1; }

    // The same grid in cells twice as wide and high.
    void coarsen() {
        const int columns = (columns_ + 1) / 2, rows = (rows_ + 1) / 2;
        std::vector<unsigned char> used(static_cast<size_t>(columns * rows), 0);
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < columns_; ++c) used[static_cast<size_t>((r / 2) * columns + c / 2)] |= at(c, r);
        columns_ = columns, rows_ = rows, cell_ *= 2;
        used_.swap(used);
    }

    // Runs of used cells along each row, each joined to the box above it
    // where that box spans the same columns; false when that takes more
    // boxes than a shape holds.
    bool boxesInto(ImageShape& shape, PixelBox shown) const {
        struct Open {
            int first, end, top;
            bool continued;
        };
        std::vector<Open> open, next;
        shape.count = 0;
        const auto close = [&](const Open& box, int end) {
            if (shape.count == ImageShape::kMostBoxes) return false;
            const int left = box.first * cell_, top = box.top * cell_;
            shape.boxes[shape.count++] = {shown.left + left, shown.top + top,
                                          std::min(box.end * cell_, shown.width) - left,
                                          std::min(end * cell_, shown.height) - top};
            return true;
        };
        for (int r = 0; r <= rows_; ++r) {
            next.clear();
            for (int c = 0; r < rows_ && c < columns_;) {
                if (!at(c, r)) {
                    ++c;
                    continue;
                }
                const int first = c;
                while (c < columns_ && at(c, r)) ++c;
                auto above = std::find_if(open.begin(), open.end(),
                                          [&](const Open& o) { return o.first == first && o.end == c; });
                if (above != open.end()) {
                    above->continued = true;
                    next.push_back({first, c, above->top, false});
                } else {
                    next.push_back({first, c, r, false});
                }
            }
            for (const Open& box : open)
                if (!box.continued && !close(box, r)) return false;
            open.swap(next);
        }
        return true;
    }

private:
    [[nodiscard]] unsigned char at(int c, int r) const { return used_[static_cast<size_t>(r * columns_ + c)]; }

    int cell_;
    int columns_, rows_;
    std::vector<unsigned char> used_;
};

// The finest grid whose boxes a shape can hold, kept only where it leaves
// out an eighth of the shown box or more: less saves too little to be
// worth the extra corners.
ImageShape shapeOf(const unsigned char* rgba, size_t pitch, PixelBox shown) {
    constexpr int kLeastSide = 2 * UsedCells::kFinestCell;
    if (shown.width < kLeastSide || shown.height < kLeastSide) return {};
    UsedCells cells(rgba, pitch, shown);
    ImageShape shape;
    while (!cells.whole() && !cells.boxesInto(shape, shown)) cells.coarsen();
    if (cells.whole()) return {};
    long long area = 0;
    for (size_t b = 0; b < shape.count; ++b)
        area += static_cast<long long>(shape.boxes[b].width) * shape.boxes[b].height;
    const long long shownArea = static_cast<long long>(shown.width) * shown.height;
    if (8 * (shownArea - area) < shownArea) return {};
    return shape;
}

}  // namespace

Coverage measureCoverage(const unsigned char* rgba, int width, int height, size_t pitch) {
    int left = width, right = -1, top = height, bottom = -1;
    bool opaque = width > 0 && height > 0;
    OpaqueBoxFinder opaqueBox(std::max(width, 0));
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rgba + static_cast<size_t>(y) * pitch;
        opaqueBox.addRow(row, y);
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            const unsigned char alpha = row[static_cast<size_t>(x) * 4 + 3];
            if (alpha != 255) opaque = false;
            if (alpha == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    Coverage coverage;
    coverage.opaque = opaque;
    coverage.opaqueCore = insetFromNeighbours(opaqueBox.best(), width, height);
    if (right < 0) return coverage;
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    right = std::min(width - 1, right + 1);
    bottom = std::min(height - 1, bottom + 1);
    coverage.shown = {left, top, right - left + 1, bottom - top + 1};
    coverage.shape = shapeOf(rgba, pitch, coverage.shown);
    return coverage;
}

ImageData trimmedImage(int width, int height, const Coverage& coverage) {
    ImageData image;
    image.width = width;
    image.height = height;
    image.trimmed = true;
    image.held = coverage.shown;
    image.opaque = coverage.opaque;
    image.opaqueCore = coverage.opaqueCore;
    image.shape = coverage.shape;
    return image;
}

}  // namespace zv
