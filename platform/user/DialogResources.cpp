/*
 * Looks up a dialog template by its numeric resource id.
 */
#include "platform/user/Dialogs.h"

LPCDLGTEMPLATEA LoadDialogTemplate(int32_t id) {
    return FindDialogTemplate(id);
}
