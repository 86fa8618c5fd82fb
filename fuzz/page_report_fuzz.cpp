// The page point a page reports: any text gives nothing or a point within the page point limit.
#include "fuzz/fuzz_input.h"
#include "shell/popup_logic.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInput input(data, size);
    const std::optional<QPoint> point = shell::parsePagePoint(input.text);
    if (point && (qAbs(point->x()) > shell::kPagePointLimit || qAbs(point->y()) > shell::kPagePointLimit))
        std::abort();
    if (!point && input.text.contains(u'/'))
        std::abort();
    return 0;
}
