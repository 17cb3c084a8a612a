#pragma once
// A path's ops as a draw list keeps them: each op's kind in a byte, and only the points it
// uses (three for a cubic, none for a close, one otherwise), which takes some half the
// memory of whole ops. Read back as ops, one at a time.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/shape.h"

namespace bc {

constexpr int pointsOf(PathOp::Kind k) {
    return k == PathOp::Kind::Cubic ? 3 : k == PathOp::Kind::Close ? 0 : 1;
}

class PackedOps {
public:
    class Iterator {
    public:
        Iterator(const std::uint8_t* kind, const Point* point) : kind_(kind), point_(point) {}
        PathOp operator*() const {
            PathOp op;
            op.kind = PathOp::Kind(*kind_);
            for (int i = 0; i < pointsOf(op.kind); ++i) op.p[i] = point_[i];
            return op;
        }
        Iterator& operator++() {
            point_ += pointsOf(PathOp::Kind(*kind_++));
            return *this;
        }
        bool operator==(const Iterator& o) const { return kind_ == o.kind_; }

    private:
        const std::uint8_t* kind_;
        const Point* point_;
    };

    PackedOps(std::span<const std::uint8_t> kinds, std::span<const Point> points)
        : kinds_(kinds), points_(points) {}
    Iterator begin() const { return {kinds_.data(), points_.data()}; }
    Iterator end() const { return {kinds_.data() + kinds_.size(), nullptr}; }
    std::size_t size() const { return kinds_.size(); }
    std::span<const std::uint8_t> kinds() const { return kinds_; }
    std::span<const Point> points() const { return points_; }  // every op's, in order

private:
    std::span<const std::uint8_t> kinds_;
    std::span<const Point> points_;
};

}  // namespace bc
