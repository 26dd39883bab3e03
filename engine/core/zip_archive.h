#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/file_bytes.h"

// One zip archive opened for reading: its entry names in archive order and
// the whole content of one entry.
//
// Entries are read raw through minizip, decrypted here when they are
// encrypted with the traditional zip cipher (the library's own decryption is
// compiled out), inflated with zlib or copied when stored, and checked
// against their CRC-32, so a wrong password or damage is never taken for data.
class ZCZipArchive {
public:
    ZCZipArchive() = default;
    ~ZCZipArchive();

    ZCZipArchive(const ZCZipArchive&) = delete;
    ZCZipArchive& operator=(const ZCZipArchive&) = delete;

    // True when the file is a zip archive that minizip can open.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return archive_ != nullptr; }

    // Appends the full inner name of every entry, in archive order.
    void ListEntries(std::deque<std::string>& names);

    // Reads the entry whose inner name equals `name` byte for byte. The
    // password is used only when the entry is encrypted (flag bit 0); a plain
    // entry reads as it is whatever the password. Answers 1 with the content
    // in `bytes`; -1 when nothing is open, no entry has that name, or the
    // entry cannot be opened (broken local header, a method other than stored
    // or deflated); -109 for a wrong or missing password, a CRC mismatch, a
    // short or overlong stream, or sizes the entry cannot have.
    int ReadEntry(const std::string& name, const std::string& password, ZSFileBytes& bytes);

private:
    bool GoToEntry(const std::string& name);
    int ReadCurrentEntry(const std::string& password, ZSFileBytes& bytes);

    void* archive_ = nullptr;  // minizip's unzFile
    uint64_t archiveSize_ = 0;
};
