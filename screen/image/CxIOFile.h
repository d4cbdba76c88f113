// A CxFile over a stdio stream. It closes the stream on destruction only when asked to, so a caller
// that opened the stream itself can keep ownership of it.
#pragma once

#include <cstdio>

#include "screen/image/CxFile.h"

class CxIOFile : public CxFile {
public:
    explicit CxIOFile(FILE* stream = nullptr, bool closeOnDestroy = false)
        : stream_(stream), closeOnDestroy_(closeOnDestroy) {}
    ~CxIOFile() override;

    CxIOFile(const CxIOFile&) = delete;
    CxIOFile& operator=(const CxIOFile&) = delete;

    bool Close() override;
    size_t Read(void* buffer, size_t size, size_t count) override;
    size_t Write(const void* buffer, size_t size, size_t count) override;
    bool Seek(int32_t offset, int32_t origin) override;
    int32_t Tell() override;
    int32_t Size() override;
    bool Flush() override;
    bool Eof() override;
    int32_t Error() override;
    bool PutC(uint8_t c) override;
    int32_t GetC() override;

private:
    FILE* stream_;
    bool closeOnDestroy_;
};
