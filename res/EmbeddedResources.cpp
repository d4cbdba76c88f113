#include "res/EmbeddedResources.h"

// Placeholder until the art is generated: no resources yet.
const EmbeddedResource* FindEmbeddedBitmap(int32_t) { return nullptr; }
const EmbeddedResource* FindEmbeddedIcon(int32_t, int32_t) { return nullptr; }
