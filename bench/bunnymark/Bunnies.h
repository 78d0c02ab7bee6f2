#pragma once

#include <cstdint>
#include <vector>

// The bunnymark's motion, as every peer implements it: bunnies start at the
// top-left corner with random speeds, fall under gravity, bounce off the
// floor (sometimes high) and off the side walls. Positions in pixels from the
// window's top-left corner, y down.
namespace bunnymark {

inline constexpr float kWidth = 1024, kHeight = 768, kSprite = 16;
inline constexpr float kGravity = 0.5f;
inline constexpr int kWarmUpFrames = 10;

class Bunnies {
public:
    explicit Bunnies(int count) {
        for (int i = 0; i < count; ++i) {
            x_.push_back(0);
            y_.push_back(0);
            vx_.push_back(random() * 8);
            vy_.push_back(random() * 5 - 2.5f);
        }
    }
    void step() {
        const float right = kWidth - kSprite, bottom = kHeight - kSprite;
        for (size_t i = 0; i < x_.size(); ++i) {
            x_[i] += vx_[i];
            y_[i] += vy_[i];
            vy_[i] += kGravity;
            if (x_[i] > right) {
                vx_[i] = -vx_[i];
                x_[i] = right;
            } else if (x_[i] < 0) {
                vx_[i] = -vx_[i];
                x_[i] = 0;
            }
            if (y_[i] > bottom) {
                vy_[i] = random() > 0.5f ? -vy_[i] * 0.85f : -(random() * 6 + 6);
                y_[i] = bottom;
            } else if (y_[i] < 0) {
                vy_[i] = 0;
                y_[i] = 0;
            }
        }
    }
    [[nodiscard]] float x(size_t i) const { return x_[i]; }
    [[nodiscard]] float y(size_t i) const { return y_[i]; }

private:
    // A fixed sequence in [0, 1), the same in every run.
    float random() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    std::vector<float> x_, y_, vx_, vy_;
    uint32_t state_ = 12345;
};

}  // namespace bunnymark
