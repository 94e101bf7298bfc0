#pragma once

#include <QString>

/// The modules that only the application loads. They lie in a library folder of their own, which is found from the
/// executable's folder, in the build tree as where the application is installed.
namespace modules {

/// The named module's file, without its suffix, as `QPluginLoader` takes it.
QString path(const QString& name);

} // namespace modules
