// All that the library asks of the operating system.
#pragma once

#include <cstddef>

namespace dv {

// Null when the process heap has no room.
void* AllocateZeroed(size_t size);

// Null is left alone.
void Release(void* block);

[[noreturn]] void EndProcess(int status);

}  // namespace dv
