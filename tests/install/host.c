/*
 * Decodes one frame from standard input into a 180 x 144 RGB picture, prints its size and top left
 * pixel, and fails on short input or if that pixel's first byte is zero.
 */
#include <dvdecoder.h>
#include <stdio.h>

static uint8_t frame[DV_MAX_FRAME_SIZE], rgb[144][180][3];

/* Reads the 625/50 test card from standard input. */
int main(void) {
  DecoderHandle* slot = NULL;
  if (fread(frame, sizeof frame, 1, stdin) != 1) return 1;
  DvDecodeAFrame(frame, rgb, DVF_REQUIRED | DVF_625_50 | DVF_SIXTEENTH | DVF_RGB24, &slot, sizeof rgb[0]);
  printf("%d x %d, top left %d %d %d\n", slot->width, slot->height, rgb[0][0][0], rgb[0][0][1], rgb[0][0][2]);
  DvDecodeFree(&slot);
  return rgb[0][0][0] == 0;
}
