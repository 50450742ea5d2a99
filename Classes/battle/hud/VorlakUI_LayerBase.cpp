#include "battle/hud/VorlakUI_LayerBase.h"
