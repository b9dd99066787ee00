#include "foundation/net/XVHttpRequestManager.h"
