#pragma once

namespace lumivane {

// The preview size of a thumbnail: option tiles of the inspector and time panel, or the
// library's presets.
enum class SignThumbnailSize { option, library };

// The preview's height in points: option 56, library 94.
int previewHeight(SignThumbnailSize size);

}  // namespace lumivane
