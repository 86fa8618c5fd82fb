/*
 * Flushes the C++ and C output buffers, then ends the process without running global destructors.
 */
#include "platform/process_end.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace platform
{

void endProcess(int exitCode)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace platform
