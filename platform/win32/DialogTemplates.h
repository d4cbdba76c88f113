// The program's dialogs on Windows: each table of res/DialogTables.h turned into the system's own
// dialog template in memory, so DialogBoxIndirectParamA shows the dialog the tables describe with the
// system's controls. Built once per id and kept for the life of the process.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "res/DialogTables.h"

// The template bytes of one table: the dialog's header, its menu (the RT_MENU resource of the table's
// menu id), font and items, each item on a DWORD boundary as the system reads them.
std::vector<WORD> BuildDialogTemplate(const DialogTemplate& dialog);

// The template of dialog `id`, or null when there is no such table. The common controls (the trackbar)
// are registered on first use, as a dialog holding one needs.
LPCDLGTEMPLATEA LoadDialogTemplate(int32_t id);
