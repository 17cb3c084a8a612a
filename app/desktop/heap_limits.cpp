#include "app/desktop/heap_limits.h"

#include <cstdlib>  // names the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace bc::desktop {

void keepHeapLimits() {
#if defined(__GLIBC__)
    // Blocks of this size or more are mapped on their own and unmapped when freed; free
    // space at the heap's top beyond it goes back at once.
    constexpr int kLarge = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLarge);
    mallopt(M_TRIM_THRESHOLD, kLarge);
#endif
}

void handBackFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace bc::desktop
