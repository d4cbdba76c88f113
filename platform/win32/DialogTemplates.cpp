#include "platform/win32/DialogTemplates.h"

#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// The atoms the system gives its predefined control classes in a template.
struct ClassAtom {
    const char* name;
    WORD atom;
};
const ClassAtom kClassAtoms[] = {
    {"Button", 0x0080},  {"Edit", 0x0081},      {"Static", 0x0082},
    {"ListBox", 0x0083}, {"ScrollBar", 0x0084}, {"ComboBox", 0x0085},
};

void PushDword(std::vector<WORD>& out, DWORD value) {
    out.push_back(LOWORD(value));
    out.push_back(HIWORD(value));
}

// A text as the template holds it: UTF-16, terminated. The tables are ASCII.
void PushText(std::vector<WORD>& out, const char* text) {
    for (const char* p = text ? text : ""; *p; ++p) {
        out.push_back(WORD(static_cast<unsigned char>(*p)));
    }
    out.push_back(0);
}

// A class by its predefined atom where it has one, else by name.
void PushClass(std::vector<WORD>& out, const char* name) {
    for (const ClassAtom& known : kClassAtoms) {
        if (_stricmp(known.name, name) == 0) {
            out.push_back(0xFFFF);
            out.push_back(known.atom);
            return;
        }
    }
    PushText(out, name);
}

// "#128" names a resource (an icon static's icon) by its ordinal, as a resource script would.
void PushItemText(std::vector<WORD>& out, const char* text) {
    if (text && text[0] == '#' && text[1] >= '0' && text[1] <= '9') {
        out.push_back(0xFFFF);
        out.push_back(WORD(std::atoi(text + 1)));
        return;
    }
    PushText(out, text);
}

void AlignToDword(std::vector<WORD>& out) {
    if (out.size() % 2 != 0) {
        out.push_back(0);
    }
}

void PushItem(std::vector<WORD>& out, const DialogItemTemplate& item) {
    AlignToDword(out);
    PushDword(out, WS_CHILD | item.style);
    PushDword(out, item.exStyle);
    out.push_back(WORD(item.x));
    out.push_back(WORD(item.y));
    out.push_back(WORD(item.cx));
    out.push_back(WORD(item.cy));
    out.push_back(WORD(item.id));
    PushClass(out, item.className);
    PushItemText(out, item.text);
    out.push_back(0);  // no creation data
}

}  // namespace

std::vector<WORD> BuildDialogTemplate(const DialogTemplate& dialog) {
    std::vector<WORD> out;
    DWORD style = dialog.style | (dialog.fontFace ? DS_SETFONT : 0);
    PushDword(out, style);
    PushDword(out, dialog.exStyle);
    out.push_back(WORD(dialog.itemCount));
    out.push_back(0);  // x and y: the system places the dialog
    out.push_back(0);
    out.push_back(WORD(dialog.cx));
    out.push_back(WORD(dialog.cy));
    if (dialog.menuId != 0) {
        out.push_back(0xFFFF);
        out.push_back(WORD(dialog.menuId));
    } else {
        out.push_back(0);
    }
    out.push_back(0);  // the dialog class
    PushText(out, dialog.caption);
    if (style & DS_SETFONT) {
        out.push_back(WORD(dialog.pointSize));
        PushText(out, dialog.fontFace);
    }
    for (int32_t i = 0; i < dialog.itemCount; ++i) {
        PushItem(out, dialog.items[i]);
    }
    return out;
}

LPCDLGTEMPLATEA LoadDialogTemplate(int32_t id) {
    static std::map<int32_t, std::vector<WORD>> built;
    auto found = built.find(id);
    if (found == built.end()) {
        const DialogTemplate* table = FindDialogTemplate(id);
        if (!table) {
            return nullptr;
        }
        static const bool registered = [] {
            INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
            return InitCommonControlsEx(&controls) != FALSE;
        }();
        (void)registered;
        found = built.emplace(id, BuildDialogTemplate(*table)).first;
    }
    return reinterpret_cast<LPCDLGTEMPLATEA>(found->second.data());
}
