/*
 * Reduces a file name to an identity and keeps the first claim made on it. Add and Holder both go
 * through IdentityOf, so a claim is found again under another spelling of the name.
 */
#include "cli/file_claims.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "engine/report_file.h"

namespace cli {

namespace fs = std::filesystem;

FileClaims::Identity FileClaims::IdentityOf(const std::string& path)
{
    // The file a save of the name writes, which is also the file a read of it reads.
    std::error_code error;
    const fs::path absolute = fs::absolute(engine::SaveTarget(path), error);
    fs::path place = fs::weakly_canonical(absolute, error);
    // Where the links cannot be followed, the absolute name is only tidied as text: "." and ".."
    // are resolved without looking at the disk.
    if (error)
        place = absolute.lexically_normal();
    Identity identity{place.string(), std::nullopt};
    struct stat status {};
    if (::stat(identity.place.c_str(), &status) == 0)
        identity.inode = {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
    return identity;
}

std::optional<FileClaim> FileClaims::Holder(const std::string& path) const
{
    const Identity identity = IdentityOf(path);
    if (const auto found = byPlace_.find(identity.place); found != byPlace_.end())
        return found->second;
    // Two hard links to a file have different places but one inode, so only this second lookup
    // matches them.
    if (identity.inode) {
        if (const auto found = byInode_.find(*identity.inode); found != byInode_.end())
            return found->second;
    }
    return std::nullopt;
}

void FileClaims::Add(const std::string& path, FileClaim claim)
{
    const Identity identity = IdentityOf(path);
    byPlace_.emplace(identity.place, claim);
    if (identity.inode)
        byInode_.emplace(*identity.inode, claim);
}

}  // namespace cli
