// Helpers of ours that the program calls beside the platform's own functions: on Windows they are thin,
// since the platform already spells paths the way the program does.
#pragma once

#include <string>

// File names as the program spells them, for the C runtime's file calls: already native here.
std::string ToNativePath(const char* path);

// The class the window really has on its desktop, for what a person reads: here GetClassNameA's answer
// (HWND spelled as the system's header declares it).
std::string NativeClassName(struct HWND__* window);

// Whether the display takes synthetic input at all: every Windows desktop takes SendInput's records.
// (A BOOL, spelled as the int it is: this header stands without the system's.)
inline int SyntheticInputAvailable() {
    return 1;
}

// The reason for a GetLastError code in the system's words, for telling the user.
std::string SystemErrorText(unsigned long code);

// Writes to one profile file held together and written once elsewhere; the system's profile calls
// need no such help, so here each write goes through as it is made.
class ProfileWriteBatch {
public:
    explicit ProfileWriteBatch(const char*) {}
    ProfileWriteBatch(const ProfileWriteBatch&) = delete;
    ProfileWriteBatch& operator=(const ProfileWriteBatch&) = delete;
    int Commit() { return 1; }
};

// Reads of one profile file sharing one reading of it elsewhere; the system's profile calls need no
// such help either.
class ProfileReadBatch {
public:
    explicit ProfileReadBatch(const char*) {}
    ProfileReadBatch(const ProfileReadBatch&) = delete;
    ProfileReadBatch& operator=(const ProfileReadBatch&) = delete;
};

// The signed coordinates packed into a mouse message's lParam (the system declares these in a header
// whose other macros would rename the class library's methods, so they are ours).
#ifndef GET_X_LPARAM
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#endif
