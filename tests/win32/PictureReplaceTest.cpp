// A picture written over an older one on Windows: the new file takes the old one's place in one step,
// so there is no moment when the old picture is gone and the new one not yet there.
#include <gtest/gtest.h>

#include <string>

#include "platform/Windows.h"
#include "tools/pictures/PictureFile.h"

namespace {

Picture Filled(int width, int height, uint8_t value) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgb.assign(size_t(width) * size_t(height) * 3, value);
    return picture;
}

std::string TemporaryFolder() {
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    return folder;
}

// Another program may hold the old picture open, as a viewer does, letting others delete it: the file
// removed then lingers until the viewer lets go, and no new file can take its name meanwhile. Whether
// or not the write manages to replace it, the file must afterwards hold one picture whole, the one the
// write's answer says.
TEST(PictureReplaceTest, APictureReplacesTheOldOneOrLeavesItWhole) {
    const struct {
        const char* name;
        DWORD sharing;  // how the viewer shares the old file; 0 for no viewer
    } cases[] = {
        {"plain", 0},
        {"viewed", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
        {"viewed-locked", FILE_SHARE_READ},
    };
    const Picture before = Filled(4, 3, 10), after = Filled(5, 2, 200);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = TemporaryFolder() + "zembo-replace-" + c.name + ".bmp";
        ASSERT_TRUE(WriteBmp(before, path));
        HANDLE viewer = INVALID_HANDLE_VALUE;
        if (c.sharing != 0) {
            viewer = CreateFileA(path.c_str(), GENERIC_READ, c.sharing, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(viewer, INVALID_HANDLE_VALUE);
        }
        const bool replaced = WriteBmp(after, path);
        if (viewer != INVALID_HANDLE_VALUE) {
            CloseHandle(viewer);
        }
        Picture got;
        std::string why;
        ASSERT_TRUE(ReadPicture(path, &got, &why)) << why;
        EXPECT_EQ(got.rgb, (replaced ? after : before).rgb);
        EXPECT_EQ(got.width, (replaced ? after : before).width);
        if (c.sharing == 0) {
            EXPECT_TRUE(replaced);
        }
        DeleteFileA(path.c_str());
    }
}

}  // namespace
