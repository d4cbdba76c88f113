#include <gtest/gtest.h>

#include <string>

#include "app/ModulePaths.h"
#include "kestrin/ProgramFiles.h"
#include "platform/Windows.h"
#include "tests/support/FileTree.h"
#include "tests/support/SimDesktopTest.h"

namespace {

class UserFilePathTest : public SimDesktopTest {};

// The start-up sound the options name, for a program run from its build folder and for an installed one:
// a full path stands as it is; any other name is found where the program keeps its files. '@' is the
// test's own folder; `name` is in the program's spelling, `expected` in the system's.
TEST_F(UserFilePathTest, FullPathsStandAndOtherNamesAreFoundWhereTheProgramKeepsItsFiles) {
    const std::string bin = ZEMBO_INSTALL_BINDIR;
    struct Case {
        const char* what;
        std::string program;
        std::vector<std::string> present;
        const char* name;
        std::string expected;
    } cases[] = {
        {"a bare name, run where it was built", "@/b/app/zembo", {}, "Korvane.wav", "@/b/app/Korvane.wav"},
        {"a relative path", "@/b/app/zembo", {}, "snd\\x.wav", "@/b/app/snd/x.wav"},
        {"a full path", "@/b/app/zembo", {}, "/home/user/ding.wav", "/home/user/ding.wav"},
        {"a full path with a drive letter", "@/b/app/zembo", {}, "E:\\Sounds\\x.wav", "E:/Sounds/x.wav"},
        // A network path has no drive letter, so it is joined like a relative name.
        {"a network path", "@/b/app/zembo", {}, "\\\\server\\share\\x.wav", "@/b/app///server/share/x.wav"},
        {"a bare name, installed", "@/p/" + bin + "/zembo", {}, "Korvane.wav", "@/xdg/zembo/Korvane.wav"},
        {"a bare name lying beside the installed program",
         "@/p/" + bin + "/zembo",
         {"@/p/" + bin + "/Korvane.wav"},
         "Korvane.wav",
         "@/p/" + bin + "/Korvane.wav"},
        {"a full path, installed", "@/p/" + bin + "/zembo", {}, "/home/user/ding.wav", "/home/user/ding.wav"},
    };
    const std::string own = ModuleFileName();
    EnvironmentGuard xdg("XDG_CONFIG_HOME");
    for (const Case& c : cases) {
        FileTree tree;
        tree.MakeFile("@/p/" ZEMBO_INSTALL_DATADIR "/applications/zembo.desktop");
        for (const std::string& file : c.present) {
            tree.MakeFile(file);
        }
        xdg.Set(tree.Path("@/xdg").c_str());
        OverrideModuleFileName(ToPlatformPath(tree.Path(c.program)).c_str());
        EXPECT_EQ(ToNativePath(UserFilePath(c.name).c_str()), tree.Path(c.expected)) << c.what;
    }
    OverrideModuleFileName(own.c_str());
}

}  // namespace
