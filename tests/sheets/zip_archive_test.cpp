// Members of a zip archive unpacked within a cap, whatever size the archive claims for them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sheets/sheet_limits.h"
#include "sheets/zip_archive.h"

namespace {

using sheets::ZipArchiveReader;

// An archive of one member, "part", of 5000 bytes, which it claims to be `claimed` bytes long: in its
// local header (the size at byte 22) and in its central directory (at byte 24 of the entry).
std::string ArchiveClaiming(std::uint32_t claimed)
{
    std::string bytes = sheets::ZipArchiveBytes({{"part", std::string(5000, 'x')}}).value_or("");
    const auto claim = [&bytes, claimed](std::size_t at) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((claimed >> (8 * i)) & 0xFF);
    };
    const std::size_t central = bytes.find("PK\x01\x02");
    if (!bytes.starts_with("PK\x03\x04") || central == std::string::npos)
        return {};
    claim(22);
    claim(central + 24);
    return bytes;
}

TEST(ZipMember, IsUnpackedWithinItsCap)
{
    const std::string bytes = ArchiveClaiming(5000);
    const ZipArchiveReader archive(bytes);
    ASSERT_EQ(archive.Error(), "");
    const sheets::UnpackedMember whole = archive.Unpack("part", 5000);
    EXPECT_TRUE(whole.Unpacked()) << whole.refusal;
    EXPECT_EQ(whole.bytes, std::string(5000, 'x'));
    const sheets::UnpackedMember beyond = archive.Unpack("part", 4999);
    EXPECT_EQ(beyond.refusal, "unpacks to more than 4999 bytes, more than any part of a workbook holds");
    EXPECT_EQ(beyond.bytes, "");
}

// The count of what is unpacked stops a member whose claim is false at the cap.
TEST(ZipMember, ThatClaimsFewerBytesIsStoppedAtItsCap)
{
    const std::string bytes = ArchiveClaiming(10);
    const ZipArchiveReader archive(bytes);
    ASSERT_EQ(archive.Error(), "");
    EXPECT_EQ(archive.Unpack("part", 1000).refusal,
              "unpacks to more than 1000 bytes, more than any part of a workbook holds");
}

TEST(ZipMember, ThatIsNotThereIsMissing)
{
    const std::string bytes = ArchiveClaiming(5000);
    const ZipArchiveReader archive(bytes);
    EXPECT_TRUE(archive.Has("part"));
    EXPECT_FALSE(archive.Has("Part"));
    const sheets::UnpackedMember missing = archive.Unpack("Part");
    EXPECT_TRUE(missing.missing);
    EXPECT_EQ(missing.refusal, "is missing");
}

// libzip takes room for every member an archive's directory claims; one that claims more than a zip
// archive holds without its 64-bit extension is refused before that.
TEST(ZipArchive, ThatListsMoreMembersThanAnyWorkbookIsRefusedBeforeItIsRead)
{
    const auto archive = [](std::size_t members) {
        std::vector<sheets::ZipMember> empty(members);
        for (std::size_t i = 0; i < members; ++i)
            empty[i].name = std::to_string(i);
        return sheets::ZipArchiveBytes(empty).value_or("");
    };
    EXPECT_EQ(ZipArchiveReader(archive(sheets::MemberCountLimit)).Error(), "");
    EXPECT_EQ(ZipArchiveReader(archive(sheets::MemberCountLimit + 1)).Error(),
              "it lists more than 65535 members, more than any workbook has");
}

}  // namespace
