#pragma once

// The files a batch reads and writes, told apart by what they are rather than how they are spelt: two
// names are the same file when they reach the same file on the disk (its device and inode), or, for a file
// not made yet, the same place once every link and "." or ".." in them is followed. So "c.csv",
// "$PWD/c.csv", "../b3/c.csv" and "c.csv" through a linked folder are one file.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace cli {

// Who holds a file: the batch file, a row's line file (both read), or a row's output (written).
struct FileClaim {
    enum class Role { BatchFile, LineFile, Output };
    Role role = Role::Output;
    int line = 0;  // the row's, counted as the batch file counts them; 0 for the batch file
};

class FileClaims {
public:
    // The claim an earlier call gave the same file as `path`; nothing when no earlier call names it.
    std::optional<FileClaim> Holder(const std::string& path) const;
    // Records `claim` for the file `path` names (the first claim of a file stays).
    void Add(const std::string& path, FileClaim claim);

private:
    struct Identity {
        std::string place;  // the canonical path the name leads to
        std::optional<std::pair<std::uint64_t, std::uint64_t>> inode;  // device and inode, where it exists
    };
    static Identity IdentityOf(const std::string& path);

    std::map<std::string, FileClaim> byPlace_;
    std::map<std::pair<std::uint64_t, std::uint64_t>, FileClaim> byInode_;
};

}  // namespace cli
