#pragma once

#include "shell/screen_flow.h"

NextScreen RunGameScreen();
