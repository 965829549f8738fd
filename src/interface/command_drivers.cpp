/*
 * Carries out the open, query, decode and close commands of a stream, whose state between calls
 * lives in the handle and its context. The entry points at the end only name a Driver, and
 * RunCommand passes it on. Open has to succeed first: it fixes the layout, the system and the
 * picture size. Decode then takes one DIF sequence per call; sequence 0 lays out the planes in the
 * host's work buffer, and the later ones rely on that.
 */
#include "interface/command_drivers.h"

#include "decode/address_table.h"
#include "decode/sequence_walk.h"
#include "interface/context.h"
#include "interface/detection.h"
#include "platform/system.h"

namespace dv {
namespace {

// The builder fills the address table for the same scale and system that the walk beside it
// decodes, so the two are always taken from one entry.
struct Routines {
  TableBuilder* buildTable;
  SequenceWalk* decodeSequence;
};

// By ScaleMode and VideoSystem.
constexpr Routines kRoutines[4][2] = {
    {{BuildMbTable525Frame, DecodeSequenceFrame525}, {BuildMbTable625Frame, DecodeSequenceFrame625}},
    {{BuildMbTable525Field, DecodeSequenceField525}, {BuildMbTable625Field, DecodeSequenceField625}},
    {{BuildMbTable525Quarter, DecodeSequenceQuarter525}, {BuildMbTable625Quarter, DecodeSequenceQuarter625}},
    {{BuildMbTable525Sixteenth, DecodeSequenceSixteenth525}, {BuildMbTable625Sixteenth, DecodeSequenceSixteenth625}},
};

constexpr int PictureWidth(ScaleMode scale) { return kFrameWidth / PictureDivisor(scale); }
constexpr int PictureHeight(ScaleMode scale, VideoSystem system) { return FrameHeight(system) / PictureDivisor(scale); }

// An existing context is reused together with its allocations. It is marked closed before anything
// can fail, so after a failed open Decode refuses the handle instead of working with half-changed
// state.
int32_t Open(Driver driver, DecoderHandle& handle) {
  if (handle.context) handle.context->isOpen = false;
  if (!handle.frame) return DVC_ERR_STATE;
  if (!handle.context) handle.context = static_cast<DecoderContext*>(AllocateZeroed(sizeof(DecoderContext)));
  if (!handle.context) return DVC_NO_CONTEXT;

  DecoderContext& context = *handle.context;
  context.cursor = handle.frame;
  // Matches no work buffer that MayDecode lets through, so the next sequence 0 rebuilds the
  // address table, which a new system or scale would make stale.
  context.tableBuffer = nullptr;
  context.layout = DetectDifLayout(handle.frame);
  SetLayoutBits(handle, context.layout);
  // The layout must be known by now, because it decides where the system flags are read. The bits
  // already in the handle are the fallback when those flags disagree.
  if (driver.exported) SetSystemBits(handle, DetectVideoSystem(handle.frame, SystemBits(handle), context.layout));
  // Still needed after detection, which can hand back the host's own bits, and those may be 2 or
  // 3.
  if (!IsVideoSystem(SystemBits(handle))) return DVC_ERR_STATE;

  const auto system = static_cast<VideoSystem>(SystemBits(handle));
  handle.width = PictureWidth(driver.scale);
  handle.height = PictureHeight(driver.scale, system);
  handle.area = handle.width * handle.height;
  if (InitDecoderContext(context, system) != 0) return DVC_ERR_ALLOC;

  context.isOpen = true;
  context.driver = driver;
  context.system = system;
  // Nothing is left to decode, so the first sequence accepted after an open is 0.
  context.sequencesLeft = 0;
  return DVC_OK;
}

int32_t Query(Driver driver, uint16_t query, DecoderHandle& handle) {
  switch (query) {
    case DVC_QUERY_CONSTANT:
      handle.queryResult = 256;
      return DVC_OK;
    case DVC_QUERY_SEQUENCES:
      if (!IsVideoSystem(SystemBits(handle))) return DVC_ERR_STATE;
      handle.queryResult = SequenceCount(static_cast<VideoSystem>(SystemBits(handle)));
      return DVC_OK;
    // A luma plane and two chroma planes of a quarter each take 3/2 of the area, so 720 by 480
    // gives 518400 bytes. The addition covers the step to an aligned start in StartFrame.
    case DVC_QUERY_BUFFER_SIZE:
      if (!IsVideoSystem(SystemBits(handle))) return DVC_ERR_STATE;
      // Unsigned, because before an open the size is whatever the host left there.
      handle.bufferSize = static_cast<int32_t>(handle.width * 3U * handle.height / 2 + (driver.exported ? 32 : 40));
      return DVC_OK;
    default:
      return DVC_ERR_QUERY;
  }
}

// Sequence 0 is accepted at any time and starts a frame afresh. Any other needs a sequence left
// over from that start: with 10 in a frame, 9 are left after sequence 0 and none after the tenth
// call.
bool MayDecode(Driver driver, VideoSystem system, int sequence, const DecoderHandle& handle) {
  const DecoderContext* context = handle.context;
  if (!context || !context->isOpen || context->driver != driver || context->system != system) return false;
  return sequence == 0 ? handle.frame && handle.workBuffer : context->sequencesLeft > 0;
}

void StartFrame(const DecoderHandle& handle, TableBuilder* buildTable) {
  DecoderContext& context = *handle.context;
  context.cursor = handle.frame;
  context.sequencesLeft = SequenceCount(context.system);

  // Not handle.area: the planes must match the walk even if the host has written to its handle.
  const int area = PictureWidth(context.driver.scale) * PictureHeight(context.driver.scale, context.system);
  // NextBoundary moves by 1 to 32 bytes, and by the full 32 if the buffer is aligned already, so
  // the planes end at most 32 bytes beyond their own size.
  context.yPlane = NextBoundary(handle.workBuffer);
  context.cbPlane = context.yPlane + area;
  context.crPlane = context.cbPlane + area / 4;
  // The table is kept while the host passes the same work buffer, so a run of frames builds it
  // once.
  if (context.tableBuffer != handle.workBuffer) {
    context.tableBuffer = handle.workBuffer;
    buildTable(context);
  }
}

// The system bits are tested before they are cast, since they index kRoutines and choose the
// sequence count.
int32_t Decode(Driver driver, int sequence, DecoderHandle& handle) {
  if (!IsVideoSystem(SystemBits(handle))) return DVC_ERR_SYSTEM;
  const auto system = static_cast<VideoSystem>(SystemBits(handle));
  if (sequence >= SequenceCount(system)) return DVC_ERR_SEQUENCE;
  if (!MayDecode(driver, system, sequence, handle)) return DVC_ERR_STATE;

  const Routines& routines = kRoutines[driver.scale][system];
  // Must precede the walk: it sets the cursor, the planes and the count that the walk and the line
  // after it use.
  if (sequence == 0) StartFrame(handle, routines.buildTable);
  routines.decodeSequence(*handle.context, sequence, /*passFlags=*/0);
  handle.context->sequencesLeft--;
  return sequence == SequenceCount(system) - 1 ? DVC_LAST_SEQUENCE : DVC_OK;
}

// The work buffer is left alone, as it belongs to whoever put it into the handle. A second close
// finds no context and also returns DVC_OK.
int32_t Close(DecoderHandle& handle) {
  if (handle.context) {
    FreeDecoderContext(*handle.context);
    Release(handle.context);
    handle.context = nullptr;
  }
  return DVC_OK;
}

// `argument` is the query for DVC_CMD_QUERY and the sequence number for DVC_CMD_DECODE; open and
// close ignore it. `handle` must not be null.
int32_t RunCommand(Driver driver, uint16_t command, uint16_t argument, DecoderHandle* handle) {
  switch (command) {
    case DVC_CMD_OPEN:
      return Open(driver, *handle);
    case DVC_CMD_QUERY:
      return Query(driver, argument, *handle);
    case DVC_CMD_DECODE:
      return Decode(driver, argument, *handle);
    case DVC_CMD_CLOSE:
      return Close(*handle);
    default:
      return DVC_ERR_COMMAND;
  }
}

}  // namespace

int32_t DecodeCommandFrame(uint16_t command, uint16_t argument, DecoderHandle* handle) {
  return RunCommand({SCALE_FRAME, /*exported=*/false}, command, argument, handle);
}
int32_t DecodeCommandField(uint16_t command, uint16_t argument, DecoderHandle* handle) {
  return RunCommand({SCALE_FIELD, /*exported=*/false}, command, argument, handle);
}
int32_t DecodeCommandQuarter(uint16_t command, uint16_t argument, DecoderHandle* handle) {
  return RunCommand({SCALE_QUARTER, /*exported=*/false}, command, argument, handle);
}
int32_t DecodeCommandSixteenth(uint16_t command, uint16_t argument, DecoderHandle* handle) {
  return RunCommand({SCALE_SIXTEENTH, /*exported=*/false}, command, argument, handle);
}

}  // namespace dv

// The exported drivers differ from the twins above in two points: open detects the system from the
// frame, and the buffer query adds 32 bytes instead of 40.
int32_t DVC_Decode_frm(uint16_t command, uint16_t argument, DecoderHandle* handle) {
  return dv::RunCommand({dv::SCALE_FRAME, /*exported=*/true}, command, argument, handle);
}
int32_t DVC_Decode_even(uint16_t command, uint16_t argument, DecoderHandle* handle) {
  return dv::RunCommand({dv::SCALE_FIELD, /*exported=*/true}, command, argument, handle);
}
int32_t DVC_Decode_4(uint16_t command, uint16_t argument, DecoderHandle* handle) {
  return dv::RunCommand({dv::SCALE_QUARTER, /*exported=*/true}, command, argument, handle);
}
int32_t DVC_Decode_16(uint16_t command, uint16_t argument, DecoderHandle* handle) {
  return dv::RunCommand({dv::SCALE_SIXTEENTH, /*exported=*/true}, command, argument, handle);
}
