// The seven exports, served by the Windows DLL itself: this maps it into a 32-bit Linux process as the system's loader
// would. Linked in place of the library, it lets every test of the interface run against the very file that ships.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <span>

#include "support/frames.h"
#include "support/mmx_state.h"

namespace dv::test {
namespace {

// Thrown from the constructor of Dll, the exception leaves the static in Call uninitialized, so
// the next call tries to load the file again.
void Check(bool condition, const std::string& problem) {
  if (!condition) throw std::runtime_error(DLL_PATH ": " + problem);
}

constexpr uint32_t kProcessHeap = 0x1234, kZeroMemory = 8;

// The DLL may call these functions with the stack on any 4-byte boundary, while code built here
// counts on more, hence the realignment. With stdcall the callee removes its own arguments, as the
// DLL expects of Win32 functions.
[[gnu::stdcall, gnu::force_align_arg_pointer]] uint32_t GetProcessHeap() { return kProcessHeap; }

[[gnu::stdcall, gnu::force_align_arg_pointer]] void* HeapAlloc(uint32_t heap, uint32_t flags, size_t size) {
  EXPECT_EQ(heap, kProcessHeap);
  // Memory that was not requested as zeroed is filled with 0xCD, so that code which counts on
  // zeros shows it.
  return std::memset(std::malloc(size), flags & kZeroMemory ? 0 : 0xCD, size);
}

[[gnu::stdcall, gnu::force_align_arg_pointer]] int HeapFree(uint32_t heap, uint32_t /*flags*/, void* block) {
  EXPECT_EQ(heap, kProcessHeap);
  std::free(block);
  return 1;
}

[[gnu::stdcall, gnu::force_align_arg_pointer]] void ExitProcess(int status) { std::_Exit(status); }

// The offsets are those of the PE32 format.
class Dll {
 public:
  // The order of the steps matters. Until MapSections, base_ points into the file, where only the
  // headers can be read by their image offsets. Relocate and BindImports write to the image, so
  // Protect has to follow them, and the entry point can run only once Protect has made its section
  // executable. The sections still lie in the file buffer, which lives until the constructor
  // returns.
  Dll() {
    Buffer file = ReadFile(DLL_PATH);
    Check(!file.empty(), "cannot be read; build the win32 preset first");
    base_ = file.data();
    const uint32_t header = At<uint32_t>(0x3C);
    optional_ = header + 24;
    // The section table follows the optional header, whose size stands in the file header at 20.
    // The number of sections is at 6.
    const std::span<const Section> sections(&At<Section>(optional_ + At<uint16_t>(header + 20)),
                                            At<uint16_t>(header + 6));
    MapSections(sections);
    Relocate();
    BindImports();
    Protect(sections);

    using EntryPoint = int __attribute__((stdcall)) (void*, uint32_t, void*);
    constexpr uint32_t kProcessAttach = 1;
    auto* entry = reinterpret_cast<EntryPoint*>(base_ + At<uint32_t>(optional_ + 16));
    Check(entry(base_, kProcessAttach, nullptr) == 1, "its entry point fails");
  }

  // Finds the name by a linear search. Its index leads to a 16-bit entry in the ordinal table, and
  // that entry, not the index, selects the function: if name 2 has the entry 5, the address is
  // read at 4 * 5 = 20 bytes into the function table.
  void* Export(const std::string& name) const {
    const uint32_t table = Directory(kExports);
    for (uint32_t i = 0; i < At<uint32_t>(table + 24); i++) {
      if (name != &At<char>(At<uint32_t>(At<uint32_t>(table + 32) + 4 * i))) continue;
      return base_ + At<uint32_t>(At<uint32_t>(table + 28) + 4 * At<uint16_t>(At<uint32_t>(table + 36) + 2 * i));
    }
    throw std::runtime_error("no export " + name);
  }

 private:
  enum DirectoryIndex { kExports = 0, kImports = 1, kRelocations = 5 };

  // Exactly 40 bytes, the size of an entry in the table, since the span steps through the file by
  // it.
  struct Section {
    char name[8];
    uint32_t size, address, sizeInFile, offsetInFile, unused[3], flags;
  };

  template <class T>
  T& At(uint32_t offset) const {
    return *reinterpret_cast<T*>(base_ + offset);
  }
  // The directories start at 96 in the optional header, each an address followed by a size. The
  // relocations, number 5, are therefore at 136 and 140.
  uint32_t Directory(DirectoryIndex index) const { return At<uint32_t>(optional_ + 96 + 8 * index); }
  uint32_t DirectorySize(DirectoryIndex index) const { return At<uint32_t>(optional_ + 100 + 8 * index); }

  void MapSections(std::span<const Section> sections) {
    void* memory =
        mmap(nullptr, At<uint32_t>(optional_ + 56), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    Check(memory != MAP_FAILED, "cannot be mapped");
    auto* image = static_cast<uint8_t*>(memory);
    // The headers are copied as well, because At still looks up the directories in them after
    // base_ has moved.
    std::memcpy(image, base_, At<uint32_t>(optional_ + 60));
    for (const Section& s : sections) {
      // A section can be larger in memory than in the file, where the rest must be zero, which the
      // fresh mapping already is. It can also be padded in the file, and the padding is left out.
      std::memcpy(image + s.address, base_ + s.offsetInFile, std::min(s.size, s.sizeInFile));
    }
    base_ = image;
  }

  void Relocate() {
    // The subtraction may wrap, which does no harm, since the additions wrap back. From 0x10000000
    // to 0x0F000000 the distance is 0xFF000000, and 0x10001000 becomes 0x0F001000.
    const uint32_t distance = reinterpret_cast<uint32_t>(base_) - At<uint32_t>(optional_ + 28);
    Check(distance != 0, "lies at its preferred address, which leaves relocation untested");
    const uint32_t end = Directory(kRelocations) + DirectorySize(kRelocations);
    for (uint32_t page = Directory(kRelocations); page < end; page += At<uint32_t>(page + 4)) {
      for (uint32_t entry = page + 8; entry < page + At<uint32_t>(page + 4); entry += 2) {
        const bool isPadding = At<uint16_t>(entry) >> 12 == 0;
        // The low 12 bits are the offset in the page, so entry 0x3010 of page 0x1000 patches the
        // address at 0x1010. Entries with the top bits zero only fill up the block.
        if (!isPadding) At<uint32_t>(At<uint32_t>(page) + At<uint16_t>(entry) % 4096) += distance;
      }
    }
  }

  void BindImports() {
    const std::map<std::string, void*> known = {{"GetProcessHeap", reinterpret_cast<void*>(GetProcessHeap)},
                                                {"HeapAlloc", reinterpret_cast<void*>(HeapAlloc)},
                                                {"HeapFree", reinterpret_cast<void*>(HeapFree)},
                                                {"ExitProcess", reinterpret_cast<void*>(ExitProcess)}};
    for (uint32_t library = Directory(kImports); At<uint32_t>(library + 12) != 0; library += 20) {
      for (uint32_t slot = At<uint32_t>(library + 16); At<uint32_t>(slot) != 0; slot += 4) {
        const std::string name = &At<char>(At<uint32_t>(slot) + 2);
        Check(known.contains(name), "imports " + name);
        At<void*>(slot) = known.at(name);
      }
    }
  }

  // Nothing stays writable, so a mutable global would fault.
  void Protect(std::span<const Section> sections) {
    constexpr uint32_t kExecutable = 0x20000000;
    for (const Section& s : sections) {
      const int access = PROT_READ | (s.flags & kExecutable ? PROT_EXEC : 0);
      Check(mprotect(base_ + s.address, s.size, access) == 0, "cannot be protected");
    }
  }

  uint8_t* base_;
  uint32_t optional_;
};

// Calls an export with the stack at each 4-byte alignment in turn.
template <class... Arguments>
uint32_t Call(const char* name, Arguments... arguments) {
  // Loaded by the first call and then shared. The language makes this initialization safe when
  // several threads arrive at once, and the counter is atomic because they go on to call in
  // parallel.
  static const Dll dll;
  static std::atomic<uint32_t> calls;
  // Five words are passed whatever the export takes, with zeros for those not given.
  const uint32_t words[5] = {(uint32_t)arguments...};
  uint32_t misalignment = 4 * (calls++ % 7), result;
  // The words are read through esi because esp moves with every push. The callee preserves edi, so
  // restoring esp from it drops the surplus words too. When the counter stands at 8, 8 % 7 = 1
  // gives a shift of 4 bytes; with the 20 bytes pushed, esp is then 24 below a 32-byte boundary at
  // the call.
  asm volatile(
      "mov %%esp, %%edi; and $-32, %%esp; sub %%edx, %%esp;"
      "pushl 16(%%esi); pushl 12(%%esi); pushl 8(%%esi); pushl 4(%%esi); pushl (%%esi);"
      "call *%%eax; mov %%edi, %%esp"
      : "=a"(result), "+d"(misalignment)
      : "0"(dll.Export(name)), "S"(words)
      : "ecx", "edi", "memory", "cc");
  EXPECT_TRUE(MmxStateIsEmpty()) << "after " << name;
  return result;
}

}  // namespace
}  // namespace dv::test

using dv::test::Call;

// The name of each function here is also the key under which Export looks it up, so it has to
// match the DLL's export exactly.
int32_t DvDecodeAFrame(void* frame, void* output, uint32_t flags, DecoderHandle** slot, int32_t pitch) {
  return Call(__func__, frame, output, flags, slot, pitch);
}
void DvDecodeFree(DecoderHandle** slot) { Call(__func__, slot); }
uint32_t GetCodecCapabilities() { return Call(__func__); }
int32_t DVC_Decode_frm(uint16_t command, uint16_t n, DecoderHandle* handle) {
  return Call(__func__, command, n, handle);
}
int32_t DVC_Decode_even(uint16_t command, uint16_t n, DecoderHandle* handle) {
  return Call(__func__, command, n, handle);
}
int32_t DVC_Decode_4(uint16_t command, uint16_t n, DecoderHandle* handle) { return Call(__func__, command, n, handle); }
int32_t DVC_Decode_16(uint16_t command, uint16_t n, DecoderHandle* handle) {
  return Call(__func__, command, n, handle);
}
