/*
 * Maps a thumbnail size to fixed points; values outside the enum get 56.
 */
#include "ui/thumbnails/sign_thumbnail_size.h"

namespace lumivane {

int previewHeight(SignThumbnailSize size) {
  switch (size) {
    case SignThumbnailSize::option:
      return 56;
    case SignThumbnailSize::library:
      return 94;
  }
  return 56;
}

}  // namespace lumivane
