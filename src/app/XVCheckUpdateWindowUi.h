#pragma once

// The outlets of the update window's interface file, for code outside the app layer (tests).
#include "ui_XVCheckUpdateWindow.h"
