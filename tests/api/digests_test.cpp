/*
 * Decodes the frames that a table lists and compares a hash of each output with the recorded
 * digest, so that a change in the decoded bytes shows. Both tests run the same check: one on a
 * folder fixed at build time, the other on a folder named by the environment, without which it is
 * skipped.
 */
#include <algorithm>
#include <cstdlib>

#include "support/hosts.h"

namespace dv::test {
namespace {

uint64_t Fnv1a(const Buffer& bytes) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

template <class Item, size_t kCount>
const Item& Named(const Item (&items)[kCount], const std::string& name) {
  const Item* item = std::find_if(items, items + kCount, [&](const Item& i) { return name == i.name; });
  if (item == items + kCount) throw std::runtime_error("unknown name " + name);
  return *item;
}

void CheckDigests(const std::string& folder) {
  std::ifstream table(folder + "/digests.tsv");
  std::string file, scaleName, output, expansion;
  std::getline(table, file);
  int rows = 0;
  // std::hex stays set on the stream, but the digest is the only number read.
  for (uint64_t digest = 0; table >> file >> scaleName >> output >> expansion >> std::hex >> digest; rows++) {
    SCOPED_TRACE(testing::Message() << file << " " << scaleName << " " << output << " " << expansion);
    // A file name without 525 counts as 625.
    const System& system = file.find("525") != std::string::npos ? k525 : k625;
    const Scale& scale = Named(kScales, scaleName);
    const Buffer frame = ReadFile(folder + "/" += file, system.FrameSize());
    ASSERT_EQ(std::ssize(frame), system.FrameSize());

    const uint32_t range = expansion == "off" ? DVF_NO_RANGE_EXPANSION : 0;
    EXPECT_EQ(digest,
              Fnv1a(output == "planes" ? DecodePlanes(scale, frame)
                                       : DecodePicture(frame, {system, scale, Named(kFormats, output)}, range)));
  }
  // A malformed row also ends the loop, but short of the end of the file; without this check the
  // rows after it would be skipped silently.
  EXPECT_TRUE(rows > 0 && table.eof()) << "stopped reading the table after " << rows << " rows";
}

TEST(Digests, Vectors) { CheckDigests(VECTORS_DIR); }

TEST(Digests, Footage) {
  const char* folder = std::getenv("DVDECODER_FOOTAGE");
  if (!folder) GTEST_SKIP() << "DVDECODER_FOOTAGE is not set";
  CheckDigests(folder);
}

}  // namespace
}  // namespace dv::test
