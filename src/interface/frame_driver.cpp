// DvDecodeAFrame: a command driver, then a converter.
#include "interface/command_drivers.h"
#include "interface/context.h"
#include "interface/converter_selection.h"
#include "platform/system.h"

namespace dv {
namespace {

constexpr uint32_t kScaleFlags = DVF_FULL | DVF_QUARTER | DVF_SIXTEENTH;
constexpr uint32_t kSystemFlags = DVF_525_60 | DVF_625_50;
constexpr uint32_t kOtherFlags = DVF_REQUIRED | DVF_BOTH_FIELDS | DVF_NO_RANGE_EXPANSION;
constexpr int kWorkBufferSlack = 64;

// By ScaleMode.
constexpr CommandDriver* kDrivers[] = {DecodeCommandFrame, DecodeCommandField, DecodeCommandQuarter,
                                       DecodeCommandSixteenth};

// DvDecodeAFrame has no error result: its callers would take any return for a picture.
void Require(bool condition) {
  if (!condition) EndProcess(1);
}

// Of several scale flags the largest picture wins. DvDecodeAFrame has made sure of at least one,
// so what remains is the one-sixteenth.
ScaleMode ScaleOf(uint32_t flags) {
  if (flags & DVF_FULL) return flags & DVF_BOTH_FIELDS ? SCALE_FRAME : SCALE_FIELD;
  return flags & DVF_QUARTER ? SCALE_QUARTER : SCALE_SIXTEENTH;
}

// The size query must follow the open, which sets the width and height it multiplies.
void OpenStream(CommandDriver* driver, DecoderHandle& handle) {
  Require(driver(DVC_CMD_OPEN, 0, &handle) == DVC_OK);
  Require(driver(DVC_CMD_QUERY, DVC_QUERY_BUFFER_SIZE, &handle) == DVC_OK);
  handle.workBuffer = static_cast<WorkBuffer>(AllocateZeroed(handle.bufferSize + kWorkBufferSlack));
  Require(handle.workBuffer != nullptr);
}

// The context and the work buffer go before the handle, which holds the pointers to them. The
// caller's pointer is cleared, so the next frame starts a new stream.
void FreeStream(DecoderHandle*& handle) {
  if (!handle) return;
  // Closing does not look at the driver, so this one serves every scale.
  DecodeCommandField(DVC_CMD_CLOSE, 0, handle);
  Release(handle->workBuffer);
  Release(handle);
  handle = nullptr;
}

void DecodePlanes(uint8_t* frame, uint32_t flags, DecoderHandle*& handle) {
  const VideoSystem system = flags & DVF_525_60 ? VIDEO_525_60 : VIDEO_625_50;
  const ScaleMode scale = ScaleOf(flags);

  // The work buffer and the address table fit one system at one scale.
  if (handle && (handle->context->system != system || handle->context->driver.scale != scale)) FreeStream(handle);
  // Remembered now, because the handle is no longer null after the next line.
  const bool isFirstFrame = !handle;
  if (isFirstFrame) handle = static_cast<DecoderHandle*>(AllocateZeroed(sizeof(DecoderHandle)));
  Require(handle != nullptr);
  Require(flags & kSystemFlags);

  // The frame and the system bits must be in place before OpenStream: the open reads the layout
  // from the one and takes the system from the other.
  handle->frame = frame;
  handle->queryResult = 0;
  handle->bufferSize = 0;
  SetSystemBits(*handle, system);
  // The layout is thus detected once and applies to later frames until a change of system or scale
  // frees the stream.
  if (isFirstFrame) OpenStream(kDrivers[scale], *handle);

  int32_t result = DVC_OK;
  // With 10 sequences, n = 0 to 8 return DVC_OK and n = 9 returns DVC_LAST_SEQUENCE. An error ends
  // the loop too, and the check below catches it.
  for (uint16_t n = 0; result == DVC_OK; n++) result = kDrivers[scale](DVC_CMD_DECODE, n, handle);
  Require(result == DVC_LAST_SEQUENCE);
}

}  // namespace
}  // namespace dv

// `*slot` is null before the first frame and afterwards holds the stream, which the caller keeps
// between frames and gives to DvDecodeFree at the end.
int32_t DvDecodeAFrame(void* frame, void* output, uint32_t flags, DecoderHandle** slot, int32_t pitch) {
  using namespace dv;
  Require((flags & DVF_REQUIRED) && (flags & kScaleFlags) && (flags & kFormatFlags));
  DecodePlanes(static_cast<uint8_t*>(frame), flags, *slot);
  ConvertPlanes(**slot, flags, GetCpuLevel(), static_cast<uint8_t*>(output), pitch);
  return 0;
}

void DvDecodeFree(DecoderHandle** slot) { dv::FreeStream(*slot); }

uint32_t GetCodecCapabilities() { return dv::kScaleFlags | dv::kSystemFlags | dv::kFormatFlags | dv::kOtherFlags; }
