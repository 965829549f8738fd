#pragma once

// For the pieces of a kernel: one call left standing would push its vectors or its bit window out of the registers.
#define DV_INLINE [[gnu::always_inline]] inline
