// The library on an operating-system layer of the tests' own, whose heap counts and can fail.
#include <cstdlib>

#include "platform/system.h"
#include "support/hosts.h"

namespace dv {
namespace {

// Requests are numbered from 0, and -1 lets all succeed. Assigning a new Heap also clears the live
// count, so earlier blocks must be released first.
struct Heap {
  int requests = 0, liveBlocks = 0;
  int failingRequest = -1;
  size_t bytes = 0;
} heap;

}  // namespace

void* AllocateZeroed(size_t size) {
  // A failed request is counted too, but only that one fails, so trying again can succeed.
  if (heap.requests++ == heap.failingRequest) return nullptr;
  heap.liveBlocks++;
  heap.bytes += size;
  return std::calloc(1, size);
}

void Release(void* block) {
  if (block) heap.liveBlocks--;
  std::free(block);
}

void EndProcess(int status) { std::_Exit(status); }

namespace test {
namespace {

TEST(Allocation, AFailedOpenCanBeClosedOrTriedAgain) {
  const Buffer expected = DecodePlanes(kSixteenth, Card(k525));
  // By the number of the request that fails: the first leaves no context at all, the others fail
  // later in the open.
  const int32_t results[] = {DVC_NO_CONTEXT, DVC_ERR_ALLOC, DVC_ERR_ALLOC};
  for (int request = 0; request < std::ssize(results); request++) {
    for (const bool tryAgain : {false, true}) {
      heap = {.failingRequest = request};
      CommandHost host(kSixteenth, Card(k525));
      // The work buffer is in place before the open, with 32 bytes for alignment, so the decode
      // below is refused for its state and not for want of a buffer.
      Buffer work(expected.size() + 32);
      host.handle.workBuffer = work.data();
      EXPECT_EQ(host.Send(DVC_CMD_OPEN), results[request]);
      EXPECT_EQ(host.Send(DVC_CMD_DECODE, 0), DVC_ERR_STATE);
      if (tryAgain) {
        host.Open();
        EXPECT_TRUE(host.DecodeFrame() == expected);
        EXPECT_EQ(heap.liveBlocks, std::ssize(results));
      }
      host.Send(DVC_CMD_CLOSE);
      EXPECT_EQ(heap.liveBlocks, 0);
    }
  }
}

TEST(AllocationDeathTest, EachFailureEndsDvDecodeAFrame) {
  const PictureKind kind = {k525, kSixteenth, kYuy2};
  heap = {};
  DecodePicture(Card(k525), kind);
  const int requests = heap.requests;
  ASSERT_EQ(requests, 5);
  // The failing request is set before the child process starts and is inherited by it. The count
  // of 5 from a successful run makes sure that each one is tried.
  for (int request = 0; request < requests; request++) {
    heap = {.failingRequest = request};
    EXPECT_EXIT(DecodePicture(Card(k525), kind), testing::ExitedWithCode(1), "^$");
  }
  // Otherwise the last failing request would still be set for the tests that follow.
  heap = {};
}

TEST(Allocation, OnlyTheFirstFrameAllocatesAndNothingLeaks) {
  heap = {};
  PictureHost host;
  for (const Scale& scale : kScales) {
    // Bytes are counted per scale, requests over the whole test. Once a scale has its first
    // picture, the six formats that follow must get by without a new request.
    heap.bytes = 0;
    host.Decode(Card(k625), {k625, scale, kYuy2});
    EXPECT_LT(heap.bytes, 700000U);
    const int requests = heap.requests;
    for (const Format& format : kFormats) host.Decode(Card(k625), {k625, scale, format});
    EXPECT_EQ(heap.requests, requests);
  }
  DvDecodeFree(&host.slot);
  EXPECT_EQ(heap.liveBlocks, 0);
}

}  // namespace
}  // namespace test
}  // namespace dv
