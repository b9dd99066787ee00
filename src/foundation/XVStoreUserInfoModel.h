#pragma once

// Placeholder for per-user catalogue data; it has no fields yet.
class XVStoreUserInfoModel
{
};
