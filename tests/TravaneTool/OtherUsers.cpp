#include "OtherUsers.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "TestSupport.h"

namespace TravaneToolTest {

uid_t OtherUser()
{
    const passwd* nobody = getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

// ACLs as the kernel keeps them in their attributes: the version 2 in four
// bytes, then per entry its tag and permissions in two bytes each and its
// user or group in four, all little-endian.
bool SetAcl(const std::string& path, const char* attribute, AclGrant grant)
{
    const std::uint32_t none = 0xFFFFFFFF;
    // Another user than the test's, whoever runs it.
    const uid_t other = OtherUser() != geteuid() ? OtherUser() : OtherUser() - 1;
    // Tag, permissions and id of each entry, in the kernel's order.
    const std::uint32_t entries[][3] = {{0x01, 7, none},
                                        {0x02, grant.otherUser, other},
                                        {0x04, 5, none},
                                        {0x08, grant.sharedGroup, kSharedGroup},
                                        {0x10, grant.mask, none},
                                        {0x20, 5, none}};
    std::string value;
    auto put = [&value](std::uint32_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) value += static_cast<char>(number >> (8 * i) & 0xFF);
    };
    put(2, 4);
    for (const auto& entry : entries) {
        put(entry[0], 2);
        put(entry[1], 2);
        put(entry[2], 4);
    }
    return setxattr(path.c_str(), attribute, value.data(), value.size(), 0) == 0;
}

bool AclsKeptUnder(const std::string& folder)
{
    const std::string probe = folder + "/acl-probe";
    TestSupport::WriteFile(probe, "");
    bool kept = SetAcl(probe, kAccessAcl, {0, 0, 5});
    std::filesystem::remove(probe);
    return kept;
}

}  // namespace TravaneToolTest
