#include "tools/resgen/DialogPreview.h"

std::vector<Canvas> DialogPreviews(const std::map<int32_t, Canvas>&) {
    return {};
}
