/*
 * Serves the library's memory and exit requests from the C runtime.
 */
#include <cstdlib>

#include "platform/system.h"

namespace dv {

void* AllocateZeroed(size_t size) { return std::calloc(1, size); }

void Release(void* block) { std::free(block); }

void EndProcess(int status) { std::exit(status); }

}  // namespace dv
