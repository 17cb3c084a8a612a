#pragma once
// Shared<T>: one object owned by every handle to it, freed with the last one. A count in
// the object and nothing more: no weak handles, no custom deleters, and one thread. The
// standard shared_ptr's control block drags the C++ runtime's type machinery into the
// browser build, which is otherwise compiled without it.
#include <cstddef>
#include <utility>

namespace bc {

template <class T>
class Shared {
public:
    Shared() = default;
    template <class... Args>
    static Shared make(Args&&... args) {
        Shared s;
        s.box_ = new Box{T(std::forward<Args>(args)...), 1};
        return s;
    }
    Shared(const Shared& o) : box_(o.box_) {
        if (box_) ++box_->count;
    }
    Shared(Shared&& o) noexcept : box_(std::exchange(o.box_, nullptr)) {}
    Shared& operator=(Shared o) noexcept {
        std::swap(box_, o.box_);
        return *this;
    }
    ~Shared() {
        if (box_ && --box_->count == 0) destroy(box_);
    }

    T* get() const { return box_ ? &box_->value : nullptr; }
    T& operator*() const { return box_->value; }
    T* operator->() const { return &box_->value; }
    explicit operator bool() const { return box_ != nullptr; }
    friend bool operator==(const Shared& a, const Shared& b) { return a.box_ == b.box_; }

private:
    struct Box {
        T value;
        std::size_t count;
    };
    // Out of line: where several handles to one object end together, GCC cannot see that
    // the count keeps it for the others, and warns of a use after free.
    [[gnu::noinline]] static void destroy(Box* box) { delete box; }
    Box* box_ = nullptr;
};

}  // namespace bc
