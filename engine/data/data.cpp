/*
 * Wraps one C stream whose position is shared by reading, seeking and measuring. Open drops the
 * previous stream before trying the new one, so a failed open leaves the object closed. The query
 * and read calls answer -1, 0 or no bytes while closed.
 */
#include "engine/data/data.h"

#include "plat/files.h"

GData::~GData() {
    if (closeOnDelete_)
        Close();
}

bool GData::Open(const std::string& path, unsigned mode) {
    Close();
    if (mode != modeRead)
        return false;
    file_ = plat::OpenRegularFileForReading(path);
    if (file_ == nullptr)
        return false;
    closeOnDelete_ = true;
    fileName_ = path;
    return true;
}

std::size_t GData::Read(void* buffer, std::size_t count) {
    if (file_ == nullptr || buffer == nullptr)
        return 0;
    return std::fread(buffer, 1, count, file_);
}

long long GData::Seek(long long offset, SeekFrom from) {
    if (file_ == nullptr || std::fseek(file_, static_cast<long>(offset), from) != 0)
        return -1;
    return GetPosition();
}

long long GData::GetPosition() const {
    return file_ ? std::ftell(file_) : -1;
}

long long GData::GetLength() const {
    if (file_ == nullptr)
        return -1;
    const long here = std::ftell(file_);
    if (here < 0 || std::fseek(file_, 0, SEEK_END) != 0)
        return -1;
    const long length = std::ftell(file_);
    // Measuring moves the shared position to the end, so it is put back before the length is
    // returned.
    std::fseek(file_, here, SEEK_SET);
    return length;
}

std::vector<std::uint8_t> GData::ReadRest() {
    std::vector<std::uint8_t> bytes;
    const long long here = GetPosition();
    const long long length = GetLength();
    if (here < 0 || length < here)
        return bytes;
    bytes.resize(static_cast<std::size_t>(length - here));
    // The second resize trims the buffer to what was really read, in case the stream delivered
    // less than its length promised.
    bytes.resize(Read(bytes.data(), bytes.size()));
    return bytes;
}

void GData::Close() {
    if (file_ != nullptr)
        std::fclose(file_);
    file_ = nullptr;
    closeOnDelete_ = false;
}
