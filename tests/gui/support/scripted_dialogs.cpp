#include "gui/support/scripted_dialogs.h"
