#include "engine/storage/internal/RollbackJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

namespace engine {
namespace {

// The layout SQLite writes: a header padded to the sector size, then for each page its number,
// its bytes as they were before the commit and a checksum. More headers may follow, each at a
// sector boundary.
constexpr std::array<unsigned char, 8> kMagic = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::uint32_t kUnsyncedNoSync = 0xffffffff;  // "the rest of the journal is pages"
constexpr std::size_t kChangeCounterOffset = 24;
// SQLite's lock bytes; a program about to write the journal holds the reserved one.
constexpr off_t kPendingByte = 0x40000000;

std::uint32_t BigEndian32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

std::optional<std::vector<unsigned char>> ReadAt(std::ifstream& in, std::uint64_t offset, std::size_t size) {
    std::vector<unsigned char> bytes(size);
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::uint64_t SizeOf(std::ifstream& in) {
    in.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    return size > 0 ? static_cast<std::uint64_t>(size) : 0;
}

bool PowerOfTwoBetween(std::uint32_t value, std::uint32_t low, std::uint32_t high) {
    return value >= low && value <= high && (value & (value - 1)) == 0;
}

struct Header {
    std::uint32_t records;
    std::uint32_t originalPages;
    std::uint32_t sectorSize;
    std::uint32_t pageSize;
};

std::optional<Header> ReadHeader(std::ifstream& in, std::uint64_t offset) {
    auto bytes = ReadAt(in, offset, 28);
    if (!bytes || !std::equal(kMagic.begin(), kMagic.end(), bytes->begin())) return std::nullopt;
    return Header{BigEndian32(&(*bytes)[8]), BigEndian32(&(*bytes)[16]), BigEndian32(&(*bytes)[20]),
                  BigEndian32(&(*bytes)[24])};
}

// The bytes of page 1 as the journal keeps them, searched through every header's pages.
std::optional<std::vector<unsigned char>> KeptFirstPage(std::ifstream& in, const Header& first) {
    const std::uint64_t size = SizeOf(in);
    const std::uint64_t record = 8ull + first.pageSize;
    std::uint64_t offset = 0;
    while (offset < size) {
        std::optional<Header> header = ReadHeader(in, offset);
        if (!header) return std::nullopt;
        std::uint64_t at = offset + first.sectorSize;
        const std::uint64_t records =
            header->records == kUnsyncedNoSync ? (size - std::min(size, at)) / record : header->records;
        for (std::uint64_t i = 0; i < records && at + record <= size; ++i, at += record) {
            auto number = ReadAt(in, at, 4);
            if (!number) return std::nullopt;
            if (BigEndian32(number->data()) == 1) return ReadAt(in, at + 4, first.pageSize);
        }
        offset = (at + first.sectorSize - 1) / first.sectorSize * first.sectorSize;
        if (header->records == 0 || header->records == kUnsyncedNoSync) break;
    }
    return std::nullopt;
}

JournalVerdict Foreign(std::string why) {
    return {false, std::move(why)};
}

}  // namespace

JournalVerdict JudgeRollbackJournal(const std::string& dbPath, const std::string& journalPath) {
    std::ifstream journal(journalPath, std::ios::binary);
    std::ifstream file(dbPath, std::ios::binary);
    // Until SQLite has synced a journal its magic is zeros, and a journal without the magic is
    // never replayed: either is harmless.
    std::optional<Header> header = ReadHeader(journal, 0);
    if (!header) return {true, {}};
    auto fileHeader = ReadAt(file, 0, 100);
    if (!fileHeader) return Foreign("the file holds no database it could belong to");
    const std::uint32_t fieldPageSize = std::uint32_t{(*fileHeader)[16]} << 8 | (*fileHeader)[17];
    const std::uint32_t pageSize = fieldPageSize == 1 ? 65536 : fieldPageSize;
    if (header->pageSize != pageSize)
        return Foreign("it keeps pages of " + std::to_string(header->pageSize) + " bytes, the file " +
                       std::to_string(pageSize));
    if (!PowerOfTwoBetween(header->sectorSize, 512, 65536))
        return Foreign("its sector size " + std::to_string(header->sectorSize) + " is none SQLite writes");
    const std::uint64_t filePages = SizeOf(file) / pageSize;
    const std::uint32_t counter = BigEndian32(&(*fileHeader)[kChangeCounterOffset]);
    const std::string pages = std::to_string(header->originalPages) + " pages";
    // A commit only ever grows the file, and until it is synced it has not written the file at all.
    if (header->originalPages > filePages)
        return Foreign("it was taken of a file of " + pages + ", longer than this one");
    if (header->originalPages == 0) {
        if (counter <= 1) return {true, {}};
        return Foreign("it was taken of a new file, and this one has been written " +
                       std::to_string(counter) + " times");
    }
    if (header->records == 0) {
        if (header->originalPages == filePages) return {true, {}};
        return Foreign("it was never finished, and would cut the file to " + pages);
    }
    std::optional<std::vector<unsigned char>> firstPage = KeptFirstPage(journal, *header);
    if (!firstPage) return Foreign("it keeps no copy of the file's first page");
    const std::uint32_t kept = BigEndian32(&(*firstPage)[kChangeCounterOffset]);
    // The file's counter goes up by one when the commit writes its first page; pages written
    // before that (when the cache overflows) leave it as it was.
    if (counter == kept || counter == kept + 1) return {true, {}};
    return Foreign("it was taken when the file had been written " + std::to_string(kept) +
                   " times, and the file has been written " + std::to_string(counter) + " times");
}

bool JournalInUse(const std::string& dbPath) {
    const int fd = open(dbPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kPendingByte;
    lock.l_len = 2;  // the pending and the reserved byte
    const bool held = fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    close(fd);
    return held;
}

}  // namespace engine
