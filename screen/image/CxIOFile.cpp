/*
 * Forwards each CxFile call to the matching stdio call on the wrapped stream, and answers 0,
 * false, -1 or end of file when no stream is set. Close and the destructor pass the stream to
 * fclose only when the object was built to own it.
 */
#include "screen/image/CxIOFile.h"

CxIOFile::~CxIOFile() {
    if (closeOnDestroy_) {
        Close();
    }
}

bool CxIOFile::Close() {
    int result = 0;
    // A borrowed stream is left open but still detached, so later calls behave as if no stream
    // were set.
    if (stream_ != nullptr && closeOnDestroy_) {
        result = fclose(stream_);
    }
    stream_ = nullptr;
    return result == 0;
}

size_t CxIOFile::Read(void* buffer, size_t size, size_t count) {
    return stream_ != nullptr ? fread(buffer, size, count, stream_) : 0;
}

size_t CxIOFile::Write(const void* buffer, size_t size, size_t count) {
    return stream_ != nullptr ? fwrite(buffer, size, count, stream_) : 0;
}

bool CxIOFile::Seek(int32_t offset, int32_t origin) {
    return stream_ != nullptr && fseek(stream_, offset, origin) == 0;
}

int32_t CxIOFile::Tell() {
    return stream_ != nullptr ? static_cast<int32_t>(ftell(stream_)) : 0;
}

int32_t CxIOFile::Size() {
    if (stream_ == nullptr) {
        return -1;
    }
    // Measures by seeking to the end and back, so the read or write position is the same
    // afterwards.
    long here = ftell(stream_);
    fseek(stream_, 0, SEEK_END);
    long size = ftell(stream_);
    fseek(stream_, here, SEEK_SET);
    return static_cast<int32_t>(size);
}

bool CxIOFile::Flush() {
    return stream_ != nullptr && fflush(stream_) == 0;
}

bool CxIOFile::Eof() {
    return stream_ == nullptr || feof(stream_) != 0;
}

int32_t CxIOFile::Error() {
    return stream_ != nullptr ? ferror(stream_) : -1;
}

bool CxIOFile::PutC(uint8_t c) {
    return stream_ != nullptr && fputc(c, stream_) == c;
}

int32_t CxIOFile::GetC() {
    return stream_ != nullptr ? fgetc(stream_) : -1;
}
