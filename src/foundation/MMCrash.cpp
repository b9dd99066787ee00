#include "foundation/MMCrash.h"

#include "foundation/MMCrashFileTool.h"
#include "foundation/MMCrashSignalExceptionHandler.h"
#include "foundation/MMCrashUncaughtExceptionHandler.h"

void MMCrash::registerHandler()
{
    MMCrashUncaughtExceptionHandler::registerHandler();
    MMCrashSignalExceptionHandler::registerHandler();
}

QString MMCrash::crashDirectory()
{
    return MMCrashFileTool::crashDirectory();
}
