#pragma once
// GData: the engine's file object and the base of its data-file classes. A thin
// read-only file over the C library's streams: open, read, seek, length, close,
// and the name it was opened with.

#include "engine/base/object.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class GData : public GObject {
public:
    enum SeekFrom { begin = SEEK_SET, current = SEEK_CUR, end = SEEK_END };
    static constexpr unsigned modeRead = 0;

    GData() = default;
    GData(const GData&) = delete;
    GData& operator=(const GData&) = delete;
    ~GData() override;

    // Opens the file for reading; true on success. An open file is closed first.
    bool Open(const std::string& path, unsigned mode = modeRead);
    // Reads up to count bytes; returns how many were read (0 when closed).
    std::size_t Read(void* buffer, std::size_t count);
    // Moves the position; returns the new position, or -1 when that failed.
    long long Seek(long long offset, SeekFrom from);
    long long GetPosition() const;
    long long GetLength() const;
    // Reads from the current position to the end of the file.
    std::vector<std::uint8_t> ReadRest();
    void Close();

    bool IsOpen() const { return file_ != nullptr; }
    bool ClosesOnDelete() const { return closeOnDelete_; }
    const std::string& GetFileName() const { return fileName_; }

private:
    std::FILE* file_ = nullptr;
    bool closeOnDelete_ = false;
    std::string fileName_;
};
