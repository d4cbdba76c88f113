/*
 * Runs the open-file dialog as a modal dialog built from the kOpenDialog table. GetOpenFileNameA
 * fills a Browse record with the request, the starting folder and the name pattern, and passes its
 * address to OpenProc as the init parameter. OpenProc keeps that pointer in DWLP_USER and sends
 * Open presses to Open and list notifications to ListNotification. Fill rereads the current folder
 * into Browse and the list box, keeping list rows and the folders/files vectors in the same order.
 * Finish writes the chosen path back into the request and ends the dialog.
 */
#include "platform/user/FileDialog.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/Path.h"
#include "platform/user/Controls.h"
#include "platform/user/Dialogs.h"
#include "platform/user/Messages.h"
#include "platform/user/User.h"
#include "platform/user/Windowing.h"

namespace {

// Control ids of the folder label, the list box and the name edit; the helpers reach the controls
// only through these ids, so they must match kItems.
const int kFolderId = 1091;
const int kListId = 1120;
const int kNameId = 1152;
const uint32_t kVisible = WS_VISIBLE;

// Positions and sizes are in dialog units of the template's 8-point font: the folder line on top,
// the list below it, the name row at the bottom, with Open and Cancel stacked at the right.
const DialogItemTemplate kItems[] = {
    {WC_STATIC, "Look in:", -1, kVisible | SS_LEFT, 0, 7, 9, 32, 8},
    {WC_STATIC, "", kFolderId, kVisible | SS_LEFTNOWORDWRAP | SS_SUNKEN, 0, 42, 7, 192, 12},
    {WC_LISTBOX, "", kListId, kVisible | WS_TABSTOP | LBS_NOTIFY, 0, 7, 24, 227, 110},
    {WC_STATIC, "File name:", -1, kVisible | SS_LEFT, 0, 7, 143, 38, 8},
    {WC_EDIT, "", kNameId, kVisible | WS_TABSTOP | ES_AUTOHSCROLL, 0, 48, 141, 130, 12},
    {WC_BUTTON, "&Open", IDOK, kVisible | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 184, 140, 50, 14},
    {WC_BUTTON, "Cancel", IDCANCEL, kVisible | WS_TABSTOP | BS_PUSHBUTTON, 0, 184, 158, 50, 14},
};

// A captioned modal popup of 241 x 179 dialog units; the item count is computed from kItems, so
// adding a row needs no other change.
const DialogTemplate kOpenDialog = {
    0,      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 241, 179, "Open", "MS Sans Serif", 8, 0,
    kItems, int32_t(sizeof(kItems) / sizeof(kItems[0]))};

// State of one running dialog, living on GetOpenFileNameA's stack for the whole modal loop. A list
// index below folders.size() is a folder row; higher indexes are files after subtracting
// folders.size().
struct Browse {
    OPENFILENAMEA* request;
    std::string folder;   // no trailing '/', except the root itself
    std::string pattern;  // "*.wav"
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

// A missing path or a failing stat counts as not a folder.
bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder given by a relative name goes up to the root, as one above the top of a full path does.
std::string Parent(const std::string& folder) {
    const std::string parent = FolderOf(folder);
    return parent.empty() ? "/" : parent;
}

// Names starting with '.' are skipped. Subfolders are kept whatever the pattern; other entries are
// kept only when fnmatch accepts them, ignoring case, so "Song.WAV" passes "*.wav". An unreadable
// folder leaves only the ".." row.
void Fill(HWND dialog, Browse& browse) {
    browse.folders.clear();
    browse.files.clear();
    if (DIR* directory = opendir(browse.folder.c_str())) {
        while (dirent* entry = readdir(directory)) {
            std::string name = entry->d_name;
            if (name == "." || name == ".." || name[0] == '.') {
                continue;
            }
            if (IsFolder(JoinPath(browse.folder, name))) {
                browse.folders.push_back(name);
            } else if (fnmatch(browse.pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
                browse.files.push_back(name);
            }
        }
        closedir(directory);
    }
    // Sorting comes before ".." is put in front, so ".." always stays the first row.
    std::sort(browse.folders.begin(), browse.folders.end());
    std::sort(browse.files.begin(), browse.files.end());
    if (browse.folder != "/") {
        browse.folders.insert(browse.folders.begin(), "..");
    }
    HWND list = GetDlgItem(dialog, kListId);
    // Folder rows in brackets go in first, then file rows, in the order of browse.folders and
    // browse.files; the list has no LBS_SORT style, so list indexes map straight back to those
    // vectors.
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& folder : browse.folders) {
        SendMessageA(list, LB_ADDSTRING, 0, LPARAM(("[" + folder + "]").c_str()));
    }
    for (const std::string& file : browse.files) {
        SendMessageA(list, LB_ADDSTRING, 0, LPARAM(file.c_str()));
    }
    SetDlgItemTextA(dialog, kFolderId, browse.folder.c_str());
}

// Resetting the name box to the pattern lets Open tell an untouched name box from a typed name.
void Enter(HWND dialog, Browse& browse, const std::string& folder) {
    browse.folder = folder;
    Fill(dialog, browse);
    SetDlgItemTextA(dialog, kNameId, browse.pattern.c_str());
}

// The list's selected folder (when a folder is selected), or empty.
std::string SelectedFolder(HWND dialog, const Browse& browse) {
    int index = int(SendDlgItemMessageA(dialog, kListId, LB_GETCURSEL, 0, 0));
    // A file row or no selection (LB_GETCURSEL below zero) gives empty; the ".." row maps to
    // Parent rather than a joined path.
    if (index < 0 || index >= int(browse.folders.size())) {
        return std::string();
    }
    const std::string& name = browse.folders[size_t(index)];
    return name == ".." ? Parent(browse.folder) : JoinPath(browse.folder, name);
}

// A name without any '.' gets the default extension when the request has a non-empty one, so
// "take1" with "wav" becomes "take1.wav". Returns false and leaves the dialog open when
// OFN_FILEMUSTEXIST is set and the file is missing.
bool Finish(HWND dialog, Browse& browse, std::string name) {
    if (name.find('.') == std::string::npos && browse.request->lpstrDefExt && *browse.request->lpstrDefExt) {
        name += std::string(".") + browse.request->lpstrDefExt;
    }
    std::string path = name[0] == '/' ? name : JoinPath(browse.folder, name);
    if ((browse.request->Flags & OFN_FILEMUSTEXIST) && access(path.c_str(), F_OK) != 0) {
        return false;
    }
    // With no buffer, or no room for the path and its terminating zero, the dialog ends as Cancel
    // and GetOpenFileNameA answers FALSE.
    if (!browse.request->lpstrFile || path.size() + 1 > browse.request->nMaxFile) {
        EndDialog(dialog, IDCANCEL);
        return true;
    }
    std::strcpy(browse.request->lpstrFile, path.c_str());
    // Offsets follow the last '/' and the last '.'; with no dot the extension offset is the
    // terminating zero. "/a/b.wav" gives 3 and 5.
    browse.request->nFileOffset = WORD(path.find_last_of('/') + 1);
    size_t dot = path.find_last_of('.');
    browse.request->nFileExtension = WORD(dot == std::string::npos ? path.size() : dot + 1);
    EndDialog(dialog, IDOK);
    return true;
}

// Open: a selected folder or a typed folder is entered, a typed pattern lists anew, a name is chosen.
void Open(HWND dialog, Browse& browse) {
    char typed[MAX_PATH * 4] = "";
    GetDlgItemTextA(dialog, kNameId, typed, sizeof(typed));
    std::string name = typed;
    std::string folder = SelectedFolder(dialog, browse);
    // A selected folder is entered only when the name box is empty or still shows the pattern.
    // Otherwise a typed name is tried as an existing folder, then as a pattern when it holds '*'
    // or '?', and only then passed to Finish.
    if (!folder.empty() && (name.empty() || name == browse.pattern)) {
        Enter(dialog, browse, folder);
        return;
    }
    if (name.empty()) {
        return;
    }
    // Relative names are resolved against the current folder, so "sub" enters a subfolder and
    // "*.txt" relists.
    std::string full = name[0] == '/' ? name : JoinPath(browse.folder, name);
    if (IsFolder(full)) {
        Enter(dialog, browse, full);
    } else if (name.find_first_of("*?") != std::string::npos) {
        browse.pattern = name;
        Fill(dialog, browse);
    } else {
        Finish(dialog, browse, name);
    }
}

// A double-click on a folder row, including "..", enters it; on a file row it finishes with that
// file.
void ListNotification(HWND dialog, Browse& browse, int code) {
    int index = int(SendDlgItemMessageA(dialog, kListId, LB_GETCURSEL, 0, 0));
    bool isFile = index >= int(browse.folders.size());
    if (code == LBN_SELCHANGE && isFile) {
        SetDlgItemTextA(dialog, kNameId, browse.files[size_t(index) - browse.folders.size()].c_str());
    } else if (code == LBN_DBLCLK) {
        if (isFile) {
            Finish(dialog, browse, browse.files[size_t(index) - browse.folders.size()]);
        } else {
            Enter(dialog, browse, SelectedFolder(dialog, browse));
        }
    }
}

INT_PTR CALLBACK OpenProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // DWLP_USER is read before the message is checked because WM_INITDIALOG is what stores it;
    // earlier messages find null and go to default processing.
    auto* browse = reinterpret_cast<Browse*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (message == WM_INITDIALOG) {
        browse = reinterpret_cast<Browse*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        if (browse->request->lpstrTitle) {
            SetWindowTextA(dialog, browse->request->lpstrTitle);
        }
        // Fills the list and puts the pattern in the name box before the dialog shows.
        Enter(dialog, *browse, browse->folder);
        return TRUE;
    }
    // Returning FALSE leaves other messages to default processing, which turns Enter and Escape
    // into IDOK and IDCANCEL commands.
    if (message != WM_COMMAND || !browse) {
        return FALSE;
    }
    int id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDOK) {
        Open(dialog, *browse);
    } else if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
    } else if (id == kListId) {
        ListNotification(dialog, *browse, code);
    }
    return TRUE;
}

}  // namespace

// A null request answers FALSE at once. lpstrFile becomes the pattern only when it holds '*' or
// '?'; otherwise the pattern is "*". The folder is lpstrInitialDir when it exists, else the
// current directory, else the root.
BOOL GetOpenFileNameA(LPOPENFILENAMEA request) {
    if (!request) {
        return FALSE;
    }
    Browse browse;
    browse.request = request;
    std::string initial = request->lpstrFile ? request->lpstrFile : "";
    browse.pattern = initial.find_first_of("*?") != std::string::npos ? initial : "*";
    if (request->lpstrInitialDir && IsFolder(request->lpstrInitialDir)) {
        browse.folder = request->lpstrInitialDir;
    } else {
        char here[4096];
        browse.folder = getcwd(here, sizeof(here)) ? here : "/";
    }
    // Browse stays on this frame until the modal dialog returns, so OpenProc's stored pointer is
    // valid for the whole loop.
    INT_PTR result =
        DialogBoxIndirectParamA(nullptr, &kOpenDialog, request->hwndOwner, OpenProc, LPARAM(&browse));
    return result == IDOK ? TRUE : FALSE;
}
