#pragma once

// A routine that does much with one call: it exists once, with all that it uses inlined into it.
#define DV_KERNEL [[gnu::noinline, gnu::flatten]]

// A piece of a kernel. Left as a call, it would push the kernel's vectors or its bit window out of the registers.
#define DV_INLINE [[gnu::always_inline]] inline
