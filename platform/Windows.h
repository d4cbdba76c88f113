// Everything the program's code calls on the window system, graphics and kernel: include this one.
#pragma once

#include "platform/WinTypes.h"
#include "platform/gdi/Gdi.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/Path.h"
#include "platform/kernel/Profile.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Resources.h"
#include "platform/user/User.h"
