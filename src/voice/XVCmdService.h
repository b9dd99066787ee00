#pragma once

#include <QString>

// Opens a voice command's target (a folder or file the user picked, or a web address).
class XVCmdService
{
public:
    static XVCmdService *sharedXVCmdService();

    XVCmdService() = default;
    XVCmdService(const XVCmdService &) = delete;
    XVCmdService &operator=(const XVCmdService &) = delete;

    // YES when the target was handed to the system to open. Until opening is wired to the
    // workspace this only logs and answers NO.
    bool openFileWithCmdPath(const QString &path, const QString &cmdType);
};
