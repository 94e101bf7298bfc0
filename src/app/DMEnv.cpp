#include "app/DMEnv.h"

#include <QtGlobal>

bool DMEnv::isDevelopmentEnv()
{
    return qEnvironmentVariableIntValue("QUILLMARK_DEVELOPMENT") != 0;
}
