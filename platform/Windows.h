// Everything the program's code calls on the window system, graphics and kernel: include this one.
#pragma once

#ifdef _WIN32
// Built for Windows, the program calls the real platform.
#include "platform/win32/Win32.h"
#else

#include "platform/WinTypes.h"
#include "platform/gdi/Brushes.h"
#include "platform/gdi/Gdi.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/Modules.h"
#include "platform/kernel/Path.h"
#include "platform/kernel/Profile.h"
#include "platform/shell/Shell.h"
#include "platform/text/Fonts.h"
#include "platform/text/Text.h"
#include "platform/user/Controls.h"
#include "platform/user/Cursors.h"
#include "platform/user/Dialogs.h"
#include "platform/user/FileDialog.h"
#include "platform/user/Focus.h"
#include "platform/user/Input.h"
#include "platform/user/Menus.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/Resources.h"
#include "platform/user/User.h"
#include "platform/user/Windowing.h"

#endif  // _WIN32
