#pragma once

// The outlets of the main window's interface file, for code outside the app layer (tests).
#include "ui_XVNewHomeViewController.h"
