// The class library: include this one.
#pragma once

#include "platform/Windows.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/Dc.h"
#include "platform/classlib/Dialog.h"
#include "platform/classlib/FileDialog.h"
#include "platform/classlib/Gdi.h"
#include "platform/classlib/Geometry.h"
#include "platform/classlib/MessageMap.h"
#include "platform/classlib/MessageThunks.h"
#include "platform/classlib/OleDateTime.h"
#include "platform/classlib/WinApp.h"
#include "platform/classlib/Wnd.h"
