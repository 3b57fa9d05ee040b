#include "ui/filtered_input.h"

namespace ui {

bool g_bClampWarn = false;

}  // namespace ui
