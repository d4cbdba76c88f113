#include "tools/winres/ResourceScript.h"

#include "res/DialogTables.h"

namespace {

// The resource id is the file's name without its extension (res/bitmaps/<id>.bmp, <dir>/<id>.ico).
std::string IdOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    return name.substr(0, name.find('.'));
}

// A text between double quotes, a quote doubled as the script wants it.
std::string Quoted(const char* text) {
    std::string out = "\"";
    for (const char* p = text; *p; ++p) {
        out += *p;
        if (*p == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

std::string ResourceLines(const std::vector<std::string>& paths, const char* type) {
    std::string out;
    for (const std::string& path : paths) {
        out += IdOf(path) + " " + type + " " + Quoted(path.c_str()) + "\n";
    }
    return out;
}

// The items from `first` on at `level`, each followed by its deeper items as a pop-up; answers the index
// after the last item written.
int WriteItems(const MenuTemplate& menu, int first, int level, std::string& out) {
    std::string indent(size_t(level + 1) * 4, ' ');
    int i = first;
    while (i < menu.itemCount && menu.items[i].level == level) {
        const MenuItemTemplate& item = menu.items[i];
        bool opens = i + 1 < menu.itemCount && menu.items[i + 1].level > level;
        if (!item.text) {
            out += indent + "MENUITEM SEPARATOR\n";
            ++i;
        } else if (opens) {
            out += indent + "POPUP " + Quoted(item.text) + "\n" + indent + "BEGIN\n";
            i = WriteItems(menu, i + 1, level + 1, out);
            out += indent + "END\n";
        } else {
            out += indent + "MENUITEM " + Quoted(item.text) + ", " + std::to_string(item.id) + "\n";
            ++i;
        }
    }
    return i;
}

}  // namespace

std::string BitmapLines(const std::vector<std::string>& bitmapPaths) {
    return ResourceLines(bitmapPaths, "BITMAP");
}

std::string IconLines(const std::vector<std::string>& iconPaths) {
    return ResourceLines(iconPaths, "ICON");
}

std::string MenuStatement(int id) {
    const MenuTemplate* menu = FindMenuTemplate(id);
    if (!menu) {
        return "";
    }
    std::string out = std::to_string(id) + " MENU\nBEGIN\n";
    WriteItems(*menu, 0, 0, out);
    return out + "END\n";
}
