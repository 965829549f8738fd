// The segment decoders against a plain reading of the rules, bit by bit, on segments of every degree of damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "decode/coefficients.h"
#include "decode/scan.h"
#include "decode/vlc_codes.h"
#include "support/frames.h"

namespace dv::test {
namespace {

using Bits = std::string;  // of '0' and '1'

int Number(const Bits& bits) { return std::stoi(bits, nullptr, 2); }

// One DCT block as the model reads it. Index is the scan position reached so far, starting at 0,
// where the DC value lies. Bits of a code that is cut off stay in unread until a later pass brings
// the rest.
struct ModelBlock {
  enum State { kHungry, kComplete, kOverflowed } state = kHungry;
  std::array<int16_t, 64> levels{};  // by scan position
  int blockMode = 0, index = 0;
  Bits unread;

  // Takes `more` and reads on. Returns what is left after the end of the block.
  Bits Feed(const Bits& more, int limit = 64) {
    unread += more;
    while (state == kHungry && ReadCode(limit)) {
    }
    // Only a complete block hands bits on. A hungry one keeps them, and those after an overflow
    // are lost.
    return state == kComplete ? unread : "";
  }

  // Reads one code, or returns false and leaves unread alone if the code is not all there yet.
  bool ReadCode(int limit) {
    if (unread.starts_with(kEndOfBlockCode)) {
      unread.erase(0, kEndOfBlockCode.size());
      state = kComplete;
      return true;
    }
    // The zeros let a code be looked up even when its end is missing. The comparison of length
    // with unread then rejects it: seven ones announce 16 bits, so with 10 at hand the block
    // waits.
    const Bits padded = unread.substr(0, 16) + Bits(16, '0');
    size_t length = 0;
    int run = 0, amplitude = 0;
    if (padded.starts_with("1111111")) {
      length = 16, amplitude = Number(padded.substr(7, 8));
    } else if (padded.starts_with("1111110")) {
      length = 13, run = Number(padded.substr(7, 6));
    } else {
      const auto* code = std::ranges::find_if(kVlcCodes, [&](const VlcCode& c) { return padded.starts_with(c.bits); });
      if (code == std::end(kVlcCodes)) return false;  // the start of an end of block
      // The table leaves out the sign bit, which follows every code with an amplitude.
      length = code->bits.size() + (code->amplitude != 0), run = code->run, amplitude = code->amplitude;
    }
    if (length > unread.size()) return false;
    unread.erase(0, length);
    // A run of 2 from index 0 skips positions 1 and 2 and lands on 3. A position at or past the
    // limit stores nothing and ends the block.
    index += run + 1;
    if (index >= limit) state = kOverflowed;
    if (index < limit) levels[index] = static_cast<int16_t>(padded[length - 1] == '1' ? -amplitude : amplitude);
    return true;
  }
};

// Gives the pool to the hungry blocks in turn. False after an overflow.
bool Share(Bits& pool, ModelBlock* blocks, int count) {
  for (int b = 0; b < count; b++) {
    if (blocks[b].state != ModelBlock::kHungry) continue;
    pool = blocks[b].Feed(pool);
    // A block still hungry has used up the pool, so the others get nothing, which is no failure.
    if (blocks[b].state != ModelBlock::kComplete) return blocks[b].state == ModelBlock::kHungry;
  }
  return true;
}

// First each block reads its own area, then the blocks of a macroblock share what is left over,
// then those of the segment. Pass flag 1 cancels the third pass, flag 2 the second and third, and
// coarse decoding has only the first.
std::array<ModelBlock, 30> Model(const Buffer& segment, uint32_t passFlags, bool coarse) {
  constexpr int kAreas[] = {4, 18, 32, 46, 60, 70, 80};
  std::array<ModelBlock, 30> blocks;
  const bool secondPass = !coarse && !(passFlags & 2);
  bool thirdPass = secondPass && !(passFlags & 1);
  int segmentStatus = segment[3] >> 4;
  Bits segmentPool;
  for (size_t mb = 0; mb < 5; mb++) {
    const int sta = segment[80 * mb + 3] >> 4;
    // Bit 8 bars the third pass. It is set when a nonzero status differs from what was gathered so
    // far: 2, 0, 0, 0, 0 starts from 2 and stays clear, but 0, 2, 0, 0, 0 starts from 0 and sets
    // it at the second macroblock.
    if (sta != 0) segmentStatus |= sta | (sta != segmentStatus || (sta & 7) == 7 ? 8 : 0);
    // The blocks of such a macroblock stay zero, and it adds nothing to the pool.
    if ((sta & 7) == 7) continue;

    Bits mbPool;
    bool intact = true;
    for (int k = 0; k < 6; k++) {
      Bits area;
      for (int i = 8 * kAreas[k]; i < 8 * kAreas[k + 1]; i++)
        area += segment[80 * mb + i / 8] & 0x80 >> i % 8 ? '1' : '0';
      ModelBlock& block = blocks[6 * mb + k];
      // The DC value is 9 bits in two's complement, moved up by 256. A stored 1 gives 257, and a
      // stored -1, all ones, gives 255.
      block.levels[0] = static_cast<int16_t>(Number(area.substr(1, 8)) + (area[0] == '1' ? 0 : 256));
      block.blockMode = Number(area.substr(9, 3));
      mbPool += block.Feed(area.substr(12), !coarse ? 64 : area[9] == '1' ? 10 : 5);
      intact = intact && block.state != ModelBlock::kOverflowed;
    }
    // One overflow in a macroblock stops its own sharing and also the third pass for the whole
    // segment.
    if (secondPass && !(intact && Share(mbPool, &blocks[6 * mb], 6))) thirdPass = false;
    segmentPool += mbPool;
  }
  if (thirdPass && !(segmentStatus & 8)) Share(segmentPool, blocks.data(), 30);
  return blocks;
}

void ExpectAsModel(const Buffer& segment, uint32_t passFlags = 0) {
  for (const bool coarse : {false, true}) {
    SegmentScratch scratch{};
    (coarse ? DecodeSegmentCoarse : DecodeSegmentCoefficients)(segment.data(), scratch, passFlags);
    const auto model = Model(segment, passFlags, coarse);
    for (int b = 0; b < kBlocksPerSegment; b++) {
      std::array<int16_t, 64> levels;
      // The decoder stores values by their place in the block, so they are brought back to scan
      // order, by the scan of the block's mode, to compare with the model.
      for (int i = 0; i < 64; i++) levels[i] = scratch.blocks[b].values[kScanPlaces[ModeOf(scratch.blockMode[b])][i]];
      ASSERT_EQ(scratch.blockMode[b], static_cast<uint32_t>(model[b].blockMode));
      ASSERT_EQ(levels, model[b].levels) << "block " << b << (coarse ? ", coarse" : "");
    }
  }
}

Buffer CardSegment(size_t k) {
  static const Buffer video = InLayout(Card(k525), DIF_NO_HEADER | DIF_VIDEO_ONLY);
  const uint8_t* segment = &video[k * kSegmentSize % video.size()];
  return {segment, segment + kSegmentSize};
}

TEST(Coefficients, DamagedSegments) {
  std::mt19937 random(1);
  for (int i = 0; i < 1000 && !HasFailure(); i++) {
    SCOPED_TRACE(i);
    Buffer segment = CardSegment(random());
    // Runs of ones make long codes, which intact footage seldom has at the end of an area or a pool.
    for (int damage = 1 << i % 9; damage > 0; damage--) {
      // Picks one of the five DIF blocks and a byte past its first four, so the status stays
      // intact and only the coded data suffers.
      uint8_t& byte = segment[random() % 5 * 80 + 4 + random() % 76];
      byte = i % 2 == 0 ? byte ^ 1 << random() % 8 : 0xFF;
    }
    ExpectAsModel(segment);
  }
}

TEST(Coefficients, StatusAndPassFlagsCancelPasses) {
  const std::array<int, 5> patterns[] = {{0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {0, 2, 0, 0, 0}, {8, 0, 0, 0, 0},
                                         {2, 2, 0, 2, 2}, {2, 4, 0, 0, 0}, {6, 2, 0, 0, 0}, {0, 0, 7, 0, 0},
                                         {7, 0, 0, 0, 0}, {0, 0, 0, 0, 15}};
  for (int k = 0; k < 8; k++) {
    Buffer segment = CardSegment(k);
    // Neither bit of 0x14 is one the model heeds, so these flags must cancel nothing.
    for (const uint32_t passFlags : {1, 2, 0x14}) ExpectAsModel(segment, passFlags);
    for (const auto& sta : patterns) {
      SCOPED_TRACE(testing::PrintToString(sta));
      for (int mb = 0; mb < 5; mb++) segment[80 * mb + 3] = sta[mb] << 4;
      ExpectAsModel(segment);
    }
  }
}

// Every block but the last ends at once, so the pools are as full as they can be when that one reads on.
TEST(Coefficients, FullPools) {
  Buffer segment = GreyBlocks(kSegmentSize);
  ExpectAsModel(segment);
  // Clears the end of block code in the last area of the last macroblock, which leaves that area
  // all zeros.
  segment[80 * 4 + 70 + 1] = 0;
  ExpectAsModel(segment);
}

}  // namespace
}  // namespace dv::test
