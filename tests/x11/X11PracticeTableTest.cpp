// The practice table as another program on the display: its windows say which process owns them, so a
// window manager or a tool can tell it from the program that plays it.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

#include "platform/x11/XClients.h"
#include "tests/x11/X11Fixture.h"

namespace {

class X11PracticeTableTest : public X11Fixture {};

// The table's page window as the window manager lists it; 0 while there is none.
x11::XId PageWindow(x11test::XTestClient& client) {
    for (x11::XId id : x11::StackedClients(client.Server())) {
        if (client.Title(id) == "Dominoes - Practice Table") {
            return id;
        }
    }
    return 0;
}

TEST_F(X11PracticeTableTest, ThePageSaysWhichProcessOwnsIt) {
    const std::string display = "DISPLAY=" + Display().Name();
    const pid_t table = fork();
    if (table == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        char* environment[] = {const_cast<char*>(display.c_str()), nullptr};
        execle(ZEMBO_PRACTICE_PROGRAM, ZEMBO_PRACTICE_PROGRAM, "--at", "20,20", nullptr, environment);
        _exit(126);
    }
    ASSERT_GT(table, 0);
    x11::XId page = 0;
    EXPECT_TRUE(
        x11test::Eventually([&] { return (page = PageWindow(Client())) != 0; }, std::chrono::seconds(10)))
        << "the table showed no page";
    if (page) {
        EXPECT_EQ(Client().OwningProcess(page), long(table));
    }
    kill(table, SIGTERM);
    int status = 0;
    waitpid(table, &status, 0);
    EXPECT_TRUE(x11test::Eventually([&] { return PageWindow(Client()) == 0; }))
        << "the page outlived the table";
}

}  // namespace
