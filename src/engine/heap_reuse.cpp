/*
 * Fixes two glibc malloc thresholds, which also stops glibc adjusting them itself; elsewhere does
 * nothing.
 */
#include "engine/heap_reuse.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace engine {

void ReuseHeapForComputations()
{
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace engine
