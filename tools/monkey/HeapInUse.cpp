// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HeapInUse.h"

#include <cstddef>
#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORD_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KORD_ASAN 1
#endif

#ifdef KORD_ASAN
// From the sanitizer runtime's allocator interface (whose header not every compiler installs).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kord::soak {

std::size_t heapInUse() {
#ifdef KORD_ASAN
    // The sanitizer's allocator replaces malloc: only it knows what is in use.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace kord::soak
