#include "platform/Modules.h"

#include <QCoreApplication>
#include <QDir>

QString modules::path(const QString& name)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" QUILLMARK_MODULE_PATH "/" + name);
}
