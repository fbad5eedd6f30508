/* The public header, from C. */
#include <stdlib.h>
#include <string.h>

#include "pq_setting.h"

int main(void) {
  chromatix_params* image = malloc(sizeof *image);
  char scene[PQ_SCENE_BUFFER_SIZE];
  char copy[PQ_SCENE_BUFFER_SIZE];
  /* Each && guards the next step: the byte is read only after getPqSetting has filled the image,
     and copy is compared only after getPqSettingString has succeeded. */
  const int passed = getPqSettingSize() == (int)sizeof *image &&
                     getPqSetting("preview_flash", scene, "q360", image, PQ_IMAGE_SIZE) == 0 &&
                     image->bytes[3049704] == 9 && getPqSettingString(scene, copy) == 0 &&
                     strcmp(copy, "_pq_q360_preview_flash") == 0;
  free(image);
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
