#include <windows.h>

#include "platform/system.h"

namespace dv {

void* AllocateZeroed(size_t size) { return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size); }

void Release(void* block) {
  if (block) HeapFree(GetProcessHeap(), 0, block);
}

void EndProcess(int status) { ExitProcess(status); }

}  // namespace dv

// The DLL's entry point itself: no runtime is linked, and nothing needs to be initialised.
extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD /*reason*/, LPVOID /*reserved*/) { return TRUE; }
