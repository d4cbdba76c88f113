// Profile (INI) files: sections of key=value lines. Section and key names match without regard to
// case, values are read trimmed, and a write keeps every other line of the file as it was, in the
// file's own encoding (8-bit, UTF-8 with a byte-order mark, or UTF-16 LE or BE, with or without one; the
// text of a UTF-16 file reads and writes as UTF-8) and with its own line ends, which the lines it adds
// take too. A write goes to a temporary file that is renamed over the old one, so the file is never
// left half-written; it keeps the file's mode and owner and writes through a symbolic link to the file
// it names. A file that exists but can't be read reads as empty and refuses writes, as a read-only one
// does, so a user's file is never replaced by one that lost what could not be read: so does a file
// larger than the calls read (EFBIG), one whose UTF-16 can only be guessed at (EILSEQ; it reads as
// well as it can), and one there is no memory for (ENOMEM). A write that would take the file past the
// size the calls read is refused (EFBIG) before anything is written, so no write of ours makes the file
// unreadable. No call lets an exception out.
#pragma once

#include "platform/WinTypes.h"

// The value's leading decimal integer (optional sign); `defaultValue` when the file, section or key
// is missing or the value is empty; 0 when the value does not start with a number.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
// Copies the trimmed value (or the default) cut to the buffer, always terminated; answers the
// characters copied.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName);
// Sets key=value, creating the file, the section and the key as needed. A null value removes the key,
// a null key the whole section. On disk when it returns TRUE (unless a batch holds it); FALSE, with
// the reason in GetLastError, leaves the file as it was.
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

// Not a platform call: the writes to one file made while it lives are written together, once, by Commit
// (or when it goes), instead of rewriting the whole file for each key; reads in between see them. Each
// write answers TRUE when it could be made in memory; Commit answers whether the file took them all
// (FALSE with the reason in GetLastError, and the file as it was). The platform's own profile calls
// need no such help, and on Windows it does nothing.
class ProfileWriteBatch {
public:
    explicit ProfileWriteBatch(LPCSTR fileName);
    ~ProfileWriteBatch();
    ProfileWriteBatch(const ProfileWriteBatch&) = delete;
    ProfileWriteBatch& operator=(const ProfileWriteBatch&) = delete;

    BOOL Commit();

private:
    bool committed_ = false;
};

// Not a platform call: the reads of one file made while it lives share one reading of it, as the dozen
// options read at start-up do; outside a batch each read reads the file afresh, and once it goes
// nothing of the file is kept. Writes made meanwhile are seen by the next read. Opening one closes any
// other. The platform's own profile calls need no such help, and on Windows it does nothing.
class ProfileReadBatch {
public:
    explicit ProfileReadBatch(LPCSTR fileName);
    ~ProfileReadBatch();
    ProfileReadBatch(const ProfileReadBatch&) = delete;
    ProfileReadBatch& operator=(const ProfileReadBatch&) = delete;

private:
    unsigned id_ = 0;
};
