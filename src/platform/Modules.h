#pragma once

#include <QDebug>
#include <QPluginLoader>
#include <QString>

/// The modules that only the application loads. They lie in a library folder of their own, which is found from the
/// executable's folder, in the build tree as where the application is installed.
namespace modules {

/// The named module's file, without its suffix, as `QPluginLoader` takes it.
QString path(const QString& name);

/// Loads the named module and gives its entry point. Null when it cannot be loaded, after a warning that begins with
/// what the application then cannot do.
template<class Interface>
Interface* load(const QString& name, const char* loss)
{
    QPluginLoader loader(path(name));
    auto* entry = qobject_cast<Interface*>(loader.instance());
    if (!entry)
        qWarning() << loss << loader.errorString();
    return entry;
}

} // namespace modules
