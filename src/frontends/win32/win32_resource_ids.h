// Resource ids of trailcfg.exe, shared by the resource script and the code.
#pragma once

#define TRAILCFG_ICON_ID 119
