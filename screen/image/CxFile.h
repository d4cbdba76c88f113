// An abstract byte file, so that an image can be written without knowing where the bytes go.
// CxIOFile is the one real kind (a stdio stream); tests may supply their own.
#pragma once

#include <cstddef>
#include <cstdint>

class CxFile {
public:
    virtual ~CxFile() = default;

    virtual bool Close() = 0;
    virtual size_t Read(void* buffer, size_t size, size_t count) = 0;
    virtual size_t Write(const void* buffer, size_t size, size_t count) = 0;
    virtual bool Seek(int32_t offset, int32_t origin) = 0;
    virtual int32_t Tell() = 0;
    virtual int32_t Size() = 0;
    virtual bool Flush() = 0;
    virtual bool Eof() = 0;
    virtual int32_t Error() = 0;

    // One byte through Write; true when it was written.
    virtual bool PutC(uint8_t c) { return Write(&c, 1, 1) == 1; }
    virtual int32_t GetC() = 0;
};
