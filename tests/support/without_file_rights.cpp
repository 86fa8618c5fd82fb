#include "without_file_rights.h"

#include <sys/fsuid.h>
#include <unistd.h>

namespace
{
// The user "nobody" owns no file a test makes.
constexpr uid_t kNobody = 65534;
} // namespace

WithoutFileRights::WithoutFileRights() : m_fileUser(int(::geteuid()))
{
    if (m_fileUser == 0)
        ::setfsuid(kNobody);
}

WithoutFileRights::~WithoutFileRights()
{
    if (m_fileUser == 0)
        ::setfsuid(0);
}
