/* dvdecoder: decodes DV video (IEC 61834-2, 25 Mbit/s, 525/60 and 625/50) that the host holds in memory.
 *
 * There are two ways in:
 *   - DvDecodeAFrame turns a frame into a picture in one call. It ENDS THE PROCESS when it cannot.
 *   - The four command drivers, DVC_Decode_*, decode into Y, Cb and Cr planes and report errors by result codes.
 *
 * Frames
 *   A frame is 10 (525/60) or 12 (625/50) DIF sequences of 80-byte blocks, in one of three arrangements:
 *
 *                               525/60   625/50
 *     all blocks                120000   144000 bytes
 *     without header blocks     119200   143040
 *     video blocks only         108000   129600
 *
 *   Each may come with the two bytes of every 16-bit word swapped. The layout is read from a stream's first frame and
 *   holds for the whole stream; one that is not recognised counts as "all blocks".
 *
 *   A SWAPPED FRAME IS CHANGED IN PLACE: its video blocks are swapped back as they are decoded. It must be writable
 *   and can be decoded only once. Other frames are only read.
 *
 * Untrusted frames
 *   No call takes the length of a frame, and it is the frame's own bytes that tell its layout and, to the command
 *   drivers, its system. Any bytes are safe in a WRITABLE buffer of DV_MAX_FRAME_SIZE bytes; for DvDecodeAFrame with
 *   DVF_525_60, 120000 are enough. It must be writable because a frame may be taken for a swapped one.
 *
 *   A corrupt frame gets the same result codes as a sound one, and only the picture shows the difference. Where a
 *   frame marks a macroblock as unusable, the work buffer is left as it was. That is the previous picture for as long
 *   as the buffer stays the same, so A NEW WORK BUFFER SHOULD BE ZEROED. DvDecodeAFrame zeroes its own.
 *
 * Threads
 *   All work is done on the caller's thread, and all that changes belongs to one stream. So streams can be decoded in
 *   parallel; a host that shares one handle or slot between threads must keep their calls from overlapping.
 *
 * Every call returns with the MMX state empty. Only opening a stream allocates memory. */
#ifndef DVDECODER_H
#define DVDECODER_H

#include <stdint.h>

#if defined(_WIN32)
#define DV_CALL __cdecl
#else
#define DV_CALL
#endif

#if !defined(DVDECODER_BUILD)
#define DV_API
#elif defined(_WIN32)
#define DV_API __declspec(dllexport)
#else
#define DV_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum { DV_MAX_FRAME_SIZE = 144000 };

/* ---- The handle -------------------------------------------------------------------------------------------------- */

typedef enum VideoSystem {
  VIDEO_525_60 = 0, /* 720 x 480, 4:1:1 chroma */
  VIDEO_625_50 = 1  /* 720 x 576, 4:2:0 chroma */
} VideoSystem;

/* The bits of a DIF layout code. 0 is a frame of all blocks, not swapped. */
enum {
  DIF_SWAPPED = 1,
  DIF_NO_HEADER = 2,
  DIF_VIDEO_ONLY = 4 /* always together with DIF_NO_HEADER */
};

/* Bits 6-7: the VideoSystem. Bits 3-5: the DIF layout code. Bits 0-2 are the host's and never changed. */
typedef uint8_t StatusByte;
enum { DV_STATUS_SYSTEM_SHIFT = 6, DV_STATUS_LAYOUT_SHIFT = 3 };

typedef struct DecoderContext DecoderContext;

/* One stream: 48 bytes where pointers have 32 bits, 64 bytes where they have 64. A host of the command drivers owns
 * its handle and starts with all of it zero. The library never touches the reserved bytes. */
typedef struct DecoderHandle {
  uint8_t reserved0[4];
  uint8_t* frame;          /* host: the compressed frame */
  uint8_t* workBuffer;     /* host: at least bufferSize bytes at any alignment; receives the planes */
  DecoderContext* context; /* library: null before the first open and after a close */
  uint8_t reserved1[3];
  StatusByte status; /* host before an open, library after it */
  uint8_t reserved2[12];
  uint16_t queryResult; /* library: the answer to DVC_QUERY_CONSTANT and DVC_QUERY_SEQUENCES */
  uint8_t reserved3[2];
  int32_t bufferSize; /* library: the answer to DVC_QUERY_BUFFER_SIZE */
  uint16_t width;     /* library: the picture's size at the stream's scale, set by the open */
  uint16_t height;
  int32_t area; /* library: width * height */
} DecoderHandle;

/* ---- Pictures in one call ---------------------------------------------------------------------------------------- */

/* DvDecodeAFrame needs DVF_REQUIRED, a scale, a system and a pixel format. Within each group the first flag that is
 * set wins, except that DVF_RGB555 wins over DVF_RGB565 for 625/50. Unknown bits are ignored. */
enum {
  DVF_REQUIRED = 0x2000,

  DVF_FULL = 0x1,      /* 720 x 480 or 576: the field of lines 0, 2, 4 ..., stretched to full height */
  DVF_QUARTER = 0x2,   /* 360 x 240 or 288 */
  DVF_SIXTEENTH = 0x4, /* 180 x 120 or 144 */

  DVF_BOTH_FIELDS = 0x10000, /* with DVF_FULL: the whole interlaced frame */

  DVF_525_60 = 0x10,
  DVF_625_50 = 0x20,

  DVF_YUY2 = 0x40,      /* top row first;    2 bytes a pixel: Y0 Cb Y1 Cr for each pair */
  DVF_BGR24 = 0x100,    /* bottom row first; 3 bytes a pixel: B G R */
  DVF_RGB565 = 0x200,   /* bottom row first; 2 bytes a pixel: the little-endian word RRRRRGGGGGGBBBBB */
  DVF_RGB555 = 0x400,   /* bottom row first; 2 bytes a pixel: the little-endian word 0RRRRRGGGGGBBBBB */
  DVF_RGB24 = 0x20000,  /* top row first;    3 bytes a pixel: R G B */
  DVF_XRGB32 = 0x40000, /* top row first;    4 bytes a pixel: 0 R G B */

  DVF_NO_RANGE_EXPANSION = 0x80000 /* RGB formats: Y 16..235 becomes 0..219 instead of 0..255 */
};

/* Decodes `frame` into a picture at `output` and returns 0.
 *
 *   DecoderHandle* slot = NULL;
 *   while (ReadFrame(frame)) {
 *     DvDecodeAFrame(frame, rgb, DVF_REQUIRED | DVF_625_50 | DVF_QUARTER | DVF_RGB24, &slot, 360 * 3);
 *     Show(rgb);
 *   }
 *   DvDecodeFree(&slot);
 *
 * frame, output: the host's; neither is used after the call.
 * pitch: the signed distance in bytes between rows, which start at output + i * pitch for i = 0 .. height - 1. Row 0
 *   is the picture's top or bottom row, as the format says. Exactly the pixels of each row are written, at any
 *   alignment. With a negative pitch `output` points to the last row in memory, and the picture is flipped.
 * slot: the address of a host variable that is null at first. The first call puts a handle there, which the host may
 *   read (width, height) but not change, and must give to DvDecodeFree. Format, range, output and pitch may differ
 *   from call to call. A call with another system or scale starts afresh, as after DvDecodeFree, and may replace the
 *   handle. Before a frame of another DIF layout, call DvDecodeFree.
 *
 * There is no error result. Invalid flags, a null `frame` and a failed allocation END THE PROCESS WITH STATUS 1, before
 * anything is written to `output`. A host that wants error codes uses the command drivers. */
DV_API int32_t DV_CALL DvDecodeAFrame(void* frame, void* output, uint32_t flags, DecoderHandle** slot, int32_t pitch);

/* Releases all that DvDecodeAFrame allocated for `*slot` and sets it to null. An empty slot is left alone. */
DV_API void DV_CALL DvDecodeFree(DecoderHandle** slot);

/* Returns all the DVF_ flags together: 0xF2777. */
DV_API uint32_t DV_CALL GetCodecCapabilities(void);

/* ---- Planes, by commands ----------------------------------------------------------------------------------------- */

enum {
  /* Starts a stream on handle->frame: finds layout and system and sets status, width, height and area. The system
   * that the host put into `status` decides only if the frame's two 50/60 flags disagree. A frame of video blocks only
   * has no such flags and always opens as 525/60. A handle may be opened again without a close.
   * QUERY THE BUFFER SIZE AFTER EVERY OPEN: the new frame may be of the other system and need a larger work buffer,
   * while bufferSize still holds the old answer.
   *   DVC_OK
   *   DVC_ERR_STATE    `frame` is null, or the host's system decides and is neither 0 nor 1
   *   DVC_NO_CONTEXT   out of memory. THIS RESULT IS POSITIVE: test for != DVC_OK, not for < 0
   *   DVC_ERR_ALLOC    out of memory
   * A failed open may leave memory with the handle: close it, or open it again. */
  DVC_CMD_OPEN = 0,

  /* Answers the DVC_QUERY_ given as the argument.
   *   DVC_OK
   *   DVC_ERR_STATE    the answer depends on the system, and that in `status` is neither 0 nor 1
   *   DVC_ERR_QUERY    no such query */
  DVC_CMD_QUERY = 1,

  /* Decodes the frame's next DIF sequence; the argument is its number, counting up from 0. At 0 the library takes
   * handle->frame and handle->workBuffer. Both may differ from frame to frame, and must stay valid until the frame's
   * last sequence has been decoded.
   *   DVC_OK
   *   DVC_LAST_SEQUENCE  the picture is complete
   *   DVC_ERR_SYSTEM     the system in `status` is neither 0 nor 1
   *   DVC_ERR_SEQUENCE   the system has no sequence of that number
   *   DVC_ERR_STATE      the handle is closed, was never opened or its last open failed; driver or system are not those
   *                      of the open; at 0, `frame` or `workBuffer` is null; above 0, no frame has been started or all
   *                      of its sequences have been read
   * After an error nothing has been changed. */
  DVC_CMD_DECODE = 3,

  /* Releases handle->context, if there is one. Handle, frame and work buffer remain the host's. Always DVC_OK. */
  DVC_CMD_CLOSE = 5
};

enum {
  DVC_QUERY_CONSTANT = 0,   /* queryResult = 256 */
  DVC_QUERY_SEQUENCES = 1,  /* queryResult = 10 or 12 */
  DVC_QUERY_BUFFER_SIZE = 2 /* bufferSize = width * height * 3 / 2 + 32: ASK AFTER EVERY SUCCESSFUL OPEN, NOT BEFORE */
};

enum {
  DVC_OK = 0,
  DVC_LAST_SEQUENCE = 1,
  DVC_NO_CONTEXT = 1,
  DVC_ERR_ALLOC = -1,
  DVC_ERR_COMMAND = -40, /* no such command */
  DVC_ERR_SEQUENCE = -48,
  DVC_ERR_STATE = -64,
  DVC_ERR_SYSTEM = -89,
  DVC_ERR_QUERY = -96
};

/* The command drivers, one for each scale. `handle` is never null, and one driver serves it from open to close.
 *
 *   DecoderHandle handle = {0};
 *   handle.frame = frame;
 *   if (DVC_Decode_frm(DVC_CMD_OPEN, 0, &handle) == DVC_OK) {
 *     DVC_Decode_frm(DVC_CMD_QUERY, DVC_QUERY_BUFFER_SIZE, &handle);
 *     handle.workBuffer = calloc(1, handle.bufferSize);
 *     int32_t result = DVC_OK;
 *     for (uint16_t n = 0; result == DVC_OK; n++) result = DVC_Decode_frm(DVC_CMD_DECODE, n, &handle);
 *     if (result == DVC_LAST_SEQUENCE) UsePlanes(&handle);
 *   }
 *   DVC_Decode_frm(DVC_CMD_CLOSE, 0, &handle);
 *   free(handle.workBuffer);
 *
 * The Y plane starts at the first 32-byte boundary strictly after workBuffer (1 to 32 bytes in) and has `area` bytes.
 * The Cb plane and then the Cr plane follow, with area / 4 bytes each. Rows run from the top, without gaps:
 *
 *   Y                height rows of width
 *   Cb, Cr, 525/60   height rows of width / 4
 *   Cb, Cr, 625/50   height / 2 rows of width / 2; in a whole frame they alternate between the two fields
 *
 * DVC_Decode_even places the planes as for a whole frame and fills the first half of each with the field of lines
 * 0, 2, 4 ... */
DV_API int32_t DV_CALL DVC_Decode_frm(uint16_t command, uint16_t argument, DecoderHandle* handle);  /* 720 x 480, 576 */
DV_API int32_t DV_CALL DVC_Decode_even(uint16_t command, uint16_t argument, DecoderHandle* handle); /* 720 x 480, 576 */
DV_API int32_t DV_CALL DVC_Decode_4(uint16_t command, uint16_t argument, DecoderHandle* handle);    /* 360 x 240, 288 */
DV_API int32_t DV_CALL DVC_Decode_16(uint16_t command, uint16_t argument, DecoderHandle* handle);   /* 180 x 120, 144 */

#ifdef __cplusplus
}
#endif

#endif /* DVDECODER_H */
